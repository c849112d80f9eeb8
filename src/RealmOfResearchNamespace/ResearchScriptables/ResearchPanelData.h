#pragma once

#include <string>
#include <vector>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace RealmOfResearchNamespace::ResearchScriptables
{

// How the research upgrades are laid out on the research tab: sub-panels picked by the dropdown, each holding
// categories of upgrade cards. Objects the unlock tree shows are named by scene id.
class ResearchPanelData : public Engine::DataAsset
{
public:
    struct Card
    {
        std::string guid;
        // The scene id of the wrapper that keeps the card out of sight until its unlock entry shows it; empty: the
        // card is sold from the start.
        std::string lock;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("guid", self.guid);
            visit.Text("lock", self.lock, Corvanta::Utilities::OptionalText);
        }
    };
    struct Category
    {
        std::string name;
        // The scene id of the category's expander.
        std::string id;
        // The key of the category's open state in the save; unique, and never changed once players have it.
        std::string foldoutGuid;
        std::vector<Card> cards;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("name", self.name);
            visit.Text("id", self.id);
            visit.Text("foldoutGuid", self.foldoutGuid);
            visit.List("cards", self.cards);
        }
    };
    struct SubPanel
    {
        // The dropdown's option text.
        std::string name;
        // The scene id of the sub-panel; its getter object is registered under id + ".Getter".
        std::string id;
        std::vector<Category> categories;

        template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
        {
            visit.Text("name", self.name);
            visit.Text("id", self.id);
            visit.List("categories", self.categories);
        }
    };

    std::vector<SubPanel> subPanels;

    // The category expanders the panel can hide: nine.
    static constexpr int MaxCategories = 9;
    static std::string GetterId(const SubPanel& subPanel) { return subPanel.id + ".Getter"; }
};

} // namespace RealmOfResearchNamespace::ResearchScriptables
