/*
 * Parses the command line, answers --help or --version, and otherwise returns the exit code of the
 * run mode it picks. A bad command line ends with 2.
 */
#include "app/AppOptions.h"
#include "app/HeadlessMode.h"
#include "app/WindowMode.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using Corvanta::AppOptions;
    std::string error;
    std::optional<AppOptions> options = AppOptions::Parse(argc, argv, error);
    if (!options)
    {
        std::fprintf(stderr, "corvanta: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options->help)
    {
        std::fputs(AppOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version)
    {
        std::puts("corvanta " CORVANTA_VERSION);
        return 0;
    }
    // A screenshot wins over --headless, since RunHeadless draws nothing.
    if (options->headless && options->screenshot.empty())
    {
        return Corvanta::RunHeadless(*options);
    }
    return Corvanta::RunWindow(*options);
}
