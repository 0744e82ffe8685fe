// Node templates: fields read into nodes and components, errors by file and path.
#include <gmock/gmock.h>

#include "tests/engine/EngineFixture.h"

namespace engine::test {
namespace {

using Json = nlohmann::ordered_json;

// Feeds JSON text to TemplateLoader and checks the two possible results: a complete node tree held
// by the caller, or null together with an error text. The success test then hands the tree to the
// active scene to see when its components wake. The error cases share one parameterized body, in
// which each row pairs a broken template with its exact message.
class TemplateLoaderTest : public EngineTest {};

TEST_F(TemplateLoaderTest, builds_a_detached_tree_that_wakes_when_attached) {
    const Json j = Json::parse(R"({
      "name": "HintUI", "tag": "Hint", "layer": 5,
      "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "size": [0,0] },
      "components": [ { "type": "Recorder", "label": "hint" } ],
      "children": [
        { "name": "Content", "active": false, "scale": [2,2], "rotation": 15,
          "rect": { "anchorMin": [0.5,0.5], "anchorMax": [0.5,0.5], "pivot": [0,1], "pos": [0,200,3], "size": [800,140] },
          "components": [ { "type": "Plain", "value": 44 } ] } ] })");
    std::string error;
    auto node = TemplateLoader::Build(j, "Prefabs/HintUI.json", &error);
    ASSERT_NE(node, nullptr) << error;
    EXPECT_EQ(node->Name(), "HintUI");
    EXPECT_EQ(node->Tag(), "Hint");
    EXPECT_EQ(node->Layer(), 5);
    Node* content = node->Find("Content");
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->ActiveSelf());
    const RectTransform& r = content->Rect();
    EXPECT_EQ(r.pivot, (Vec2{0, 1}));
    EXPECT_EQ(r.anchoredPosition, (Vec3{0, 200, 3}));
    EXPECT_EQ(r.sizeDelta, (Vec2{800, 140}));
    // The template gives scale as two numbers, [2,2], and z comes out as 1; pos above gives three,
    // and its 3 lands in z.
    EXPECT_EQ(r.localScale, (Vec3{2, 2, 1}));
    EXPECT_FLOAT_EQ(r.localRotationZ, 15);
    EXPECT_EQ(content->GetComponent<Plain>()->value, 44);
    // Building must wake nothing: the Recorder has logged no event yet. Only AddRoot below, which
    // takes over the tree, brings wake and then enable, in that order.
    EXPECT_TRUE(Take().empty());
    Scenes().ActiveScene().AddRoot(std::move(node));
    EXPECT_THAT(Take(), ::testing::ElementsAre("hint:wake", "hint:enable"));
}

struct BadCase {
    // Doubles as the test name suffix, so it must be unique in the list and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    const char* json;
    const char* message;
};

class TemplateErrorTest : public TemplateLoaderTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(TemplateErrorTest, names_the_file_and_the_field) {
    const auto& c = GetParam();
    std::string error;
    ErrorLog errors;
    EXPECT_EQ(TemplateLoader::Build(Json::parse(c.json), "Prefabs/Item.json", &error), nullptr);
    EXPECT_EQ(error, c.message);
    // A fatal check, because lines[0] is read next; it also proves that one failed build is logged
    // once, with the text the caller receives.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr(c.message));
}

// The path in a message follows the JSON from the root, with array positions counted from 0: in
// short_position the first child {} is accepted and the second holds the bad pos, which gives
// /children/1/rect/pos.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateErrorTest,
    ::testing::Values(
        BadCase{"not_an_object", R"([1])", "Prefabs/Item.json: /: expected an object"},
        BadCase{"unknown_node_key", R"({"name":"a","actve":false})", "Prefabs/Item.json: /actve: unknown field"},
        BadCase{"name_not_text", R"({"name":7})", "Prefabs/Item.json: /name: expected a string"},
        BadCase{"active_not_bool", R"({"active":1})", "Prefabs/Item.json: /active: expected true or false"},
        BadCase{"short_position", R"({"children":[{},{"rect":{"pos":[1]}}]})",
                "Prefabs/Item.json: /children/1/rect/pos: expected an array of 2 or 3 numbers"},
        BadCase{"unknown_rect_key", R"({"rect":{"anchor":[0,0]}})", "Prefabs/Item.json: /rect/anchor: unknown field"},
        BadCase{"rotation_as_text", R"({"rotation":"90"})", "Prefabs/Item.json: /rotation: expected a number"},
        BadCase{"component_without_type", R"({"components":[{"value":1}]})",
                "Prefabs/Item.json: /components/0/type: expected the component's type name"},
        BadCase{"component_field_of_wrong_type", R"({"children":[{"components":[{"type":"Plain","value":1.5}]}]})",
                "Prefabs/Item.json: /children/0/components/0/value: expected an integer"},
        BadCase{"unknown_component", R"({"components":[{"type":"Plain"},{"type":"Sprite"}]})",
                "Prefabs/Item.json: /components/1/type: unknown component type 'Sprite'"},
        BadCase{"children_not_a_list", R"({"children":{}})", "Prefabs/Item.json: /children: expected an array"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateLoaderTest, load_reads_through_the_source) {
    std::string error;
    // The name is passed without an extension, and the error shows that Load looked for it with
    // .json added.
    EXPECT_EQ(TemplateLoader::Load("Prefabs/Nothing", &error), nullptr);
    EXPECT_EQ(error, "Prefabs/Nothing.json: not found");
}

}  // namespace
}  // namespace engine::test
