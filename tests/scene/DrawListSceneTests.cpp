#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"
#include "tests/scene/GameSceneFixture.h"

#include <string>
#include <vector>

namespace
{

using Corvanta::SceneTests::AllTabs;
using Corvanta::SceneTests::Tab;

// A late game (every realm open, numbers ticking) from the committed save.
class DrawListSceneTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    void Start() override
    {
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(std::filesystem::path(CORVANTA_DATA_ROOT) /
                                       "tests/src/SaveData/fixtures/LateGameSd.json",
                                   dir / "Sd.json", std::filesystem::copy_options::overwrite_existing);
        GameSceneFixture::Start();
    }

    static void Build(Engine::DrawList& list)
    {
        list.Clear();
        Engine::UiRenderer::BuildDrawList(Scene(), list, 0);
    }

    static std::vector<std::string> Describe(const Engine::DrawList& list)
    {
        std::vector<std::string> out;
        for (const Engine::DrawCommand& c : list.Commands())
        {
            std::string line = std::to_string(static_cast<int>(c.type));
            for (float v : {c.rect.x, c.rect.y, c.rect.width, c.rect.height, c.cornerRadius, c.color.r, c.color.g,
                            c.color.b, c.color.a, c.text.x, c.text.baseline, c.text.fontSize, c.text.color.a})
                line += " " + std::to_string(v);
            line += " " + c.text.utf8 + " " + std::to_string(c.vertices.size());
            for (const Engine::Vertex& v : c.vertices)
                line += " " + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.color.a);
            out.push_back(line);
        }
        return out;
    }
};

} // namespace

// Frame after frame the list is put together from what each graphic kept; on every tab, with the numbers ticking,
// the tab switched, the view scrolled and the window resized, it shows what a list drawn from scratch shows.
TEST_F(DrawListSceneTest, AListKeptAcrossFramesShowsWhatAFreshOneShows)
{
    Engine::DrawList list;
    for (Tab tab : AllTabs)
    {
        SCOPED_TRACE(Corvanta::SceneContext::TabName(tab));
        ClickTab(tab);
        for (int frame = 0; frame < 40; ++frame)
        {
            Engine::UiTestPointer::Frame(1);
            Build(list);
            if (frame == 10)
                Engine::UiTestPointer::Scroll(RectOf(Object("Scroll")).WorldRect().Center(), -3);
            if (frame == 20)
                Engine::Screen::SetSize(720, 1280);
            if (frame == 30)
                Engine::Screen::SetSize(1080, 1920);
        }
        const std::vector<std::string> kept = Describe(list);
        ASSERT_FALSE(kept.empty());
        Engine::Graphic::RedrawAll();
        Engine::GameObject::HierarchyChanged(); // the walk is written down again too
        Engine::DrawList fresh;
        Build(fresh);
        EXPECT_EQ(kept, Describe(fresh));
    }
}
