// The art a template shows as its screen opens: every Image's sprite but
// those of nodes hidden on their own, once each, by the path Image loads it from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Resources.h"
#include "engine/ui/TemplateArt.h"

using namespace engine;

TEST(TemplateArtTest, names_each_shown_sprite_once_by_its_resource_path) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir = std::filesystem::temp_directory_path() / ("template_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Art");
    // One byte is no real PNG, but a file being there is enough, as no image is decoded here.
    std::ofstream(dir / "Art" / "panel.png") << "x";
    // The roots are static, so they are kept and put back at the end. The EXPECT checks do not
    // leave the test when they fail, so that cleanup still runs.
    const auto saved = Resources::Roots();
    Resources::SetRoots({dir});

    const auto node = nlohmann::ordered_json::parse(R"({
        "name": "Root",
        "components": [ { "type": "Image", "sprite": "Art/panel" }, { "type": "Text", "sprite": "Art/not_an_image" } ],
        "children": [
            { "name": "Hidden", "active": false, "components": [ { "type": "Image", "sprite": "Common/card" } ],
              "children": [ { "components": [ { "type": "Image", "sprite": "Art/panel" } ] },
                            { "components": [ { "type": "Image", "sprite": "Common/icon" } ] },
                            { "active": false, "components": [ { "type": "Image", "sprite": "Common/tip" } ] } ] },
            { "components": [ { "type": "Image" }, { "type": "Image", "sprite": "" } ] }
        ]
    })");
    // "Art/panel" exists under the root and keeps its path, while "Common/icon" does not and gets
    // the "Images/" prefix. Hidden's own card is left out, yet its children are still searched.
    EXPECT_EQ(TemplateArt(node), (std::vector<std::string>{"Art/panel", "Images/Common/icon"}));
    EXPECT_TRUE(TemplateArt(nlohmann::ordered_json::parse("[1, 2]")).empty());

    Resources::SetRoots(saved);
    std::filesystem::remove_all(dir);
}
