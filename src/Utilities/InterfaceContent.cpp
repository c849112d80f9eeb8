/*
 * Turns the interface settings file into an InterfaceSettings asset. Load and Read share
 * ReadSettings, which fills the fields and then checks them against each other. Load registers the
 * result with the data assets, where Loaded looks it up, while Read hands the object to its caller
 * and registers nothing.
 */
#include "src/Utilities/InterfaceContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/ui/Canvas.h"
#include "src/Utilities/ContentReader.h"

namespace Corvanta::Utilities
{

namespace
{

std::unique_ptr<InterfaceSettings> ReadSettings(ContentReader& reader)
{
    auto data = std::make_unique<InterfaceSettings>();
    data->SetName("InterfaceSettings");
    ContentAsset root = reader.RootAsset();
    root.ReadFields(*data);
    // The limits in ContentFields look at one field at a time, so pairs are compared here. Equal
    // bounds pass: 300 and 300 is accepted, 200 below 300 is a fault.
    if (data->cardMaxWidth < data->cardMinWidth)
        root.Fault("cardMaxWidth", "must not be below cardMinWidth");
    if (data->pinchSensitivityMax < data->pinchSensitivityMin)
        root.Fault("pinchSensitivityMax", "must not be below pinchSensitivityMin");
    if (data->panelMaxWidth < data->panelMinWidth)
        root.Fault("panelMaxWidth", "must not be below panelMinWidth");
    if (data->panelMaxHeight < data->panelMinHeight)
        root.Fault("panelMaxHeight", "must not be below panelMinHeight");
    if (data->columnMaxWidth < Engine::Canvas::DefaultReferenceResolution.x)
        root.Fault("columnMaxWidth",
                   "must not be below the design's width of " +
                       std::to_string(static_cast<int>(Engine::Canvas::DefaultReferenceResolution.x)));
    // Checked only after all the comparisons, so one run reports every crossed pair rather than
    // just the first.
    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<InterfaceSettings> InterfaceContent::Read(std::string_view text, const std::string& file,
                                                          std::vector<std::string>& faults)
{
    return ContentReader::ReadText(text, file, faults, ReadSettings);
}

bool InterfaceContent::Load(const std::filesystem::path& contentDirectory)
{
    std::vector<std::string> faults;
    std::unique_ptr<InterfaceSettings> data =
        ContentReader::ReadFile(contentDirectory, InterfaceFile, faults, ReadSettings);
    if (!data)
    {
        ContentReader::LogFaults(faults);
        return false;
    }
    // Ownership passes to the data assets; data is empty afterwards.
    Engine::DataAssets::Add(std::move(data));
    return true;
}

InterfaceSettings* InterfaceContent::Loaded()
{
    return LoadedAsset<InterfaceSettings>();
}

} // namespace Corvanta::Utilities
