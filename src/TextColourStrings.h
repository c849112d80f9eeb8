#pragma once

#include <string>

namespace Corvanta::SaveData
{

// Rich-text colour tags shared by the screens of every realm.
class TextColourStrings
{
public:
    static inline const std::string ColourHighlight = "<color=#B6FFFF>";
    static inline const std::string ColourGreen = "<color=#98C560>";
    static inline const std::string ColourGreenAlt = "<color=#91CC95>";
    static inline const std::string ColourWhite = "<color=#CCCCCC>";
    static inline const std::string ColourGrey = "<color=#A5A5A5>";
    static inline const std::string ColourOrange = "<color=#C69B60>";
    static inline const std::string ColourRed = "<color=#C56260>";
    static inline const std::string IconWithColour = "<sprite=0 color=#00000>";
    static inline const std::string EndColour = "</color>";
};

} // namespace Corvanta::SaveData
