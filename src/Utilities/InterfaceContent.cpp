#include "src/Utilities/InterfaceContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataAssets.h"
#include "engine/core/Log.h"
#include "src/Utilities/ContentReader.h"

namespace Corvanta::Utilities
{

namespace
{

std::unique_ptr<InterfaceSettings> ReadSettings(ContentReader& reader, bool loaded, std::vector<std::string>& faults)
{
    auto data = std::make_unique<InterfaceSettings>();
    data->SetName("InterfaceSettings");
    if (loaded)
    {
        ContentAsset root = reader.RootAsset();
        root.ReadFields(*data);
        if (data->cardMaxWidth < data->cardMinWidth)
            root.Fault("cardMaxWidth", "must not be below cardMinWidth");
        if (data->pinchSensitivityMax < data->pinchSensitivityMin)
            root.Fault("pinchSensitivityMax", "must not be below pinchSensitivityMin");
        if (data->panelMaxWidth < data->panelMinWidth)
            root.Fault("panelMaxWidth", "must not be below panelMinWidth");
        if (data->panelMaxHeight < data->panelMinHeight)
            root.Fault("panelMaxHeight", "must not be below panelMinHeight");
    }
    faults.insert(faults.end(), reader.Faults().begin(), reader.Faults().end());
    if (!reader.Ok())
        return nullptr;
    return data;
}

} // namespace

std::unique_ptr<InterfaceSettings> InterfaceContent::Read(std::string_view text, const std::string& file,
                                                          std::vector<std::string>& faults)
{
    ContentReader reader(file);
    const bool loaded = reader.LoadText(text);
    return ReadSettings(reader, loaded, faults);
}

bool InterfaceContent::Load(const std::filesystem::path& contentDirectory)
{
    ContentReader reader("content/" + std::string(InterfaceFile));
    const bool loaded = reader.LoadFile(contentDirectory / InterfaceFile);
    std::vector<std::string> faults;
    std::unique_ptr<InterfaceSettings> data = ReadSettings(reader, loaded, faults);
    if (!data)
    {
        for (const std::string& fault : faults)
            Engine::Log::Error(fault);
        return false;
    }
    Engine::DataAssets::Add(std::move(data));
    return true;
}

InterfaceSettings* InterfaceContent::Loaded()
{
    const std::vector<InterfaceSettings*> loaded = Engine::DataAssets::FindAll<InterfaceSettings>();
    return loaded.empty() ? nullptr : loaded.front();
}

} // namespace Corvanta::Utilities
