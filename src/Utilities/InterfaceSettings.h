#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "src/Utilities/ContentFields.h"

namespace Corvanta::Utilities
{

// The interface helpers' authored settings (content/interface.json): the chat-server invitation, the pinch
// sensitivity slider, the archives' card grid, the limits of the movable panels and the width of the game's column.
class InterfaceSettings : public Engine::DataAsset
{
public:
    std::string chatServerAddress;
    float pinchSensitivityMin = 0.01f;
    float pinchSensitivityMax = 1;
    float pinchSensitivityStart = 0.1f;
    float cardMinWidth = 200;
    float cardMaxWidth = 300;
    float cardAspectRatio = 1;
    float cardSpacing = 10;
    int cardMaxColumns = 6;
    // Canvas units of the card grid's own view.
    float cardViewHeight = 1100;
    float panelMinWidth = 400;
    float panelMinHeight = 300;
    float panelMaxWidth = 1080;
    float panelMaxHeight = 1600;
    // Canvas units: the widest the game's column grows in a window wider than the portrait design.
    float columnMaxWidth = 1440;

    template <class Self, class Visit> static void ContentFields(Self& self, Visit& visit)
    {
        visit.Text("chatServerAddress", self.chatServerAddress);
        visit.Number("pinchSensitivityMin", self.pinchSensitivityMin, Above(0.0));
        visit.Number("pinchSensitivityMax", self.pinchSensitivityMax, Above(0.0));
        visit.Number("pinchSensitivityStart", self.pinchSensitivityStart, Above(0.0));
        visit.Number("cardMinWidth", self.cardMinWidth, Above(0.0));
        visit.Number("cardMaxWidth", self.cardMaxWidth, Above(0.0));
        visit.Number("cardAspectRatio", self.cardAspectRatio, Above(0.0));
        visit.Number("cardSpacing", self.cardSpacing, AtLeast(0.0));
        visit.WholeNumber("cardMaxColumns", self.cardMaxColumns);
        visit.Number("cardViewHeight", self.cardViewHeight, Above(0.0));
        visit.Number("panelMinWidth", self.panelMinWidth, Above(0.0));
        visit.Number("panelMinHeight", self.panelMinHeight, Above(0.0));
        visit.Number("panelMaxWidth", self.panelMaxWidth, Above(0.0));
        visit.Number("panelMaxHeight", self.panelMaxHeight, Above(0.0));
        visit.Number("columnMaxWidth", self.columnMaxWidth, Above(0.0));
    }
};

} // namespace Corvanta::Utilities
