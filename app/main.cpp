#include <cstdio>

int main()
{
    std::puts("corvanta " CORVANTA_VERSION);
    return 0;
}
