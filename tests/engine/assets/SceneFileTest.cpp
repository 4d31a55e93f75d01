/*
 * Loads scenes, templates and resources from YAML text and checks the objects, references and
 * errors that come out. An oven component with a field of each tested kind is filled by the
 * loader, and its hooks leave traces of when they ran: the label from before the fields are read,
 * the label's hash from after, and a log line on creation. The tests use those traces to tell
 * loaded objects from created ones. Content files are written before the scene that refers to
 * them.
 */
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace testing;
using Stage::Ref;
using Testing::Near;

struct Recipe {
    static void Describe(Type<Recipe>& type) {
        // The shorthand lets a plain word stand for the whole recipe: "Bread" sets the name and
        // leaves the heat at 180.
        type.Field("name", &Recipe::name).AsShorthand().Field("heat", &Recipe::heat);
    }

    std::string name;
    float heat = 180;
};

class Oven : public Component {
public:
    enum class Mode { Off, Bake, Grill };

    // Set is described twice, so the loader has to choose the overload by the argument. Link is a
    // function rather than a member and gets the oven as its first parameter.
    static void Describe(Type<Oven>& type) {
        type.Field("mode", &Oven::mode)
            .Field("label", &Oven::label)
            .Field("hash", &Oven::hash)
            .Field("glow", &Oven::glow)
            .Field("warmUp", &Oven::warmUp)
            .Field("menu", &Oven::menu)
            .Field("special", &Oven::special)
            .Field("spare", &Oven::spare)
            .Field("others", &Oven::others)
            .Field("onDone", &Oven::onDone)
            .Field("onHeat", &Oven::onHeat)
            .Operation("Set", Overload<const std::string&>(&Oven::Set))
            .Operation("Set", Overload<float>(&Oven::Set))
            .Operation("Preset", &Oven::Preset)
            .Operation(
                "Link", +[](Oven& oven, Ref<Oven> other) { oven.spare = other; });
    }

    void Set(const std::string& text) { label = text; }
    void Set(float degrees) { heat = degrees; }
    void Preset(Mode preset, int code) {
        mode = preset;
        hash = code;
    }

    Mode mode = Mode::Off;
    std::string label;
    int hash = 0;
    Color glow;
    Curve warmUp;
    std::vector<Recipe> menu;
    Resource<Recipe> special;
    Ref<Oven> spare;
    std::vector<Ref<Oven>> others;
    SceneEvent onDone;
    SceneEventOf<float> onHeat;

    float heat = 0;
    int labelHash = 0;

private:
    // Runs before the file's fields are applied, so the label is the object's name unless the file
    // gives one.
    void OnAuthoringReset() override { label = Name(); }
    // Runs after the fields are applied, so it sees the label from the file.
    void OnAuthoringEdit() override { labelHash = NameHash(label); }
    // The log line marks an object coming alive; the tests below look for it or for its absence.
    void OnCreate() override { Log::Info("{} created", Name()); }
};

struct SceneFile : Test {
    SceneFile() { game.Register<Oven>(); }

    Oven& OvenOf(std::string_view path) { return game.Find<Oven>(path); }

    Testing::Game game;
};

// Kitchen refers to Cellar further down in the file, so references can only be resolved once all
// objects are known. The suffix ":old" picks the oven that was given that name with "as", the
// second of two on Corner.
TEST_F(SceneFile, FillsEveryKindOfFieldBetweenTheAuthoringSteps) {
    game.WriteContent("Recipes/Pie.yaml", "{name: Pie, heat: 200}");
    game.Load(R"(
      - name: Kitchen
        position: [1, 2, 3]
        rotation: [0, 90, 0]
        components:
          - Oven:
              mode: Grill
              label: Start
              hash: !hash Coins
              glow: "#ff800080"
              warmUp: [[0, 10], [2, 30]]
              menu: [Bread, {name: Tart, heat: 160}]
              special: Recipes/Pie
              spare: /Cellar/Corner:old
              others: [., {Oven: {mode: Bake}}]
      - name: Cellar
        children:
          - {name: Corner, components: [Oven, Oven: {as: old, special: {name: Stew}}]})");

    const Oven& oven = OvenOf("Kitchen");
    // A yaw of 90 degrees turns the local forward axis to x, so (1, 2, 3) becomes (2, 2, 3).
    EXPECT_THAT(oven.GetTransform().PointToWorld({0, 0, 1}), Near(Vec3(2, 2, 3)));
    EXPECT_EQ(oven.mode, Oven::Mode::Grill);
    // Written out as numbers, so a change of the hash function shows up here. Comparing with
    // NameHash would hide it.
    EXPECT_EQ(oven.labelHash, 1589148299);
    EXPECT_EQ(oven.hash, -817847087);
    // 80 in hex is 128 of 255, about 0.5.
    EXPECT_THAT(oven.glow, Near(Color(1, 0.5f, 0, 0.5f)));
    // Halfway between 10 at time 0 and 30 at time 2.
    EXPECT_FLOAT_EQ(oven.warmUp.Evaluate(1), 20);
    EXPECT_THAT(oven.menu, ElementsAre(FieldsAre("Bread", 180), FieldsAre("Tart", 160)));
    EXPECT_EQ(oven.special->heat, 200);
    EXPECT_EQ(oven.spare->special->name, "Stew");
    // Corner's second oven has no label in the file, so it keeps the one from the authoring reset.
    EXPECT_EQ(oven.spare->label, "Corner");
    EXPECT_EQ(oven.others.at(0).Get(), &oven);
    EXPECT_EQ(oven.others.at(1)->mode, Oven::Mode::Bake);
}

// An unquoted 90 picks the float overload of Set and a quoted one the string overload. A call
// without "with" passes on the raised value, and one without a target goes to the event's own
// object.
TEST_F(SceneFile, EventsCallOperationsWithFixedOrPassedArguments) {
    game.Load(R"(
      - name: A
        components:
          - Oven:
              onDone:
                - {target: /B, call: Oven.Set, with: 90}
                - {target: /B, call: Oven.Set, with: "90"}
                - {target: /B, call: SetActive, with: false}
                - {target: /B, call: Oven.Preset, with: [Bake, 7]}
              onHeat: {call: Oven.Set}
      - {name: B, components: [Oven]})");

    OvenOf("A").onDone.Raise();
    EXPECT_EQ(OvenOf("B").heat, 90);
    EXPECT_EQ(OvenOf("B").label, "90");
    EXPECT_FALSE(game.Find("B").IsActive());
    // The call before this one has switched B off, yet an inactive object still gets its calls.
    EXPECT_EQ(OvenOf("B").mode, Oven::Mode::Bake);
    EXPECT_EQ(OvenOf("B").hash, 7);
    EXPECT_EQ(OvenOf("A").onDone.Calls().at(2).OperationName(), "SetActive");

    OvenOf("A").onHeat.Raise(250);
    EXPECT_EQ(OvenOf("A").heat, 250);

    EXPECT_TRUE(game.Find("A").SendMessage("Set", Argument(70.f)));
    EXPECT_EQ(OvenOf("A").heat, 70);
    // The result tells whether anything took the message.
    EXPECT_FALSE(game.Find("A").SendMessage("Whistle"));

    DestroyNow(&game.Find("B"));
    // Every target of this event is gone now. The calls must be passed over without a crash, which
    // is all that is checked.
    OvenOf("A").onDone.Raise();
}

// Range wraps Stove and passes its own fuel, so values pass through two levels before the scene
// overrides them. A template used without a name gives its own to the object.
TEST_F(SceneFile, TemplatesTakeParametersAndOverrides) {
    game.WriteContent("Templates/Stove.yaml", R"(
      parameters: {fuel: Wood}
      scale: 2
      components: [Oven: {label: !param fuel, mode: Bake}]
      children:
        - name: Side
          children: [{name: Drawer, components: [Oven: {spare: ~/.}]}])");
    game.WriteContent("Templates/Range.yaml", "{template: Stove, with: {fuel: Coal}, tag: Big}");
    game.Load(R"(
      - template: Stove
      - name: Mine
        template: Range
        components: [Oven: {mode: Grill}, Oven]
        children:
          - {name: Side/Drawer, components: [Oven: {label: Warm}]}
          - name: Kettle)");

    EXPECT_EQ(OvenOf("Stove").label, "Wood");
    EXPECT_EQ(OvenOf("Mine").label, "Coal");
    EXPECT_EQ(OvenOf("Mine").mode, Oven::Mode::Grill);
    // The first Oven listed changes the template's oven and the second adds one, so there are two,
    // not three.
    EXPECT_EQ(game.Find("Mine").GetComponents<Oven>().size(), 2);
    EXPECT_EQ(game.Find("Mine").Tag(), "Big");
    // A child named by a path overrides an object inside the template instead of adding one.
    EXPECT_EQ(OvenOf("Mine/Side/Drawer").label, "Warm");
    // "~" stands for the root of the template instance, so the drawer finds the oven of Mine.
    EXPECT_EQ(OvenOf("Mine/Side/Drawer").spare.Get(), &OvenOf("Mine"));
    // Kettle is new, and as a child of Mine it inherits the template's scale of 2.
    EXPECT_EQ(game.Find("Mine/Kettle").GetTransform().WorldScale(), Vec3(2));
}

TEST_F(SceneFile, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    game.WriteContent("Templates/Spare.yaml", "components: [Oven: {label: Fresh}]");
    game.Load(R"(
      - name: Original
        components:
          - Oven:
              others: [Inner, /Outside, !template Spare]
              onDone: {target: Inner, call: Oven.Link, with: .}
        children: [{name: Inner, components: [Oven]}]
      - {name: Outside, components: [Oven]})");
    // A template that is merely referred to is not created. Taking the log also empties it, so the
    // list at the end holds the copies alone.
    EXPECT_THAT(game.TakeInfos(), Not(Contains("Spare created")));

    const Ref<Oven> copy = Copy(game.Find("Original"), {5, 0, 0}, {})->GetComponent<Oven>();
    const Ref<Oven> inner = copy->GetTransform().Child(0).GetComponent<Oven>();
    // Inner was copied along, so the reference moves to the new one; Outside was not and stays
    // shared.
    EXPECT_EQ(copy->others[0], inner);
    EXPECT_EQ(copy->others[1].Get(), &OvenOf("Outside"));
    EXPECT_THAT(inner->GetTransform().Position(), Near(Vec3(5, 0, 0)));
    copy->onDone.Raise();
    // Both the target and the argument of the copied event point into the copy, so the original's
    // Inner is untouched.
    EXPECT_EQ(inner->spare, copy);
    EXPECT_FALSE(OvenOf("Original/Inner").spare);

    // Copying a referenced template creates a live object that carries what the template's
    // authoring steps had set.
    EXPECT_EQ(Copy(copy->others[2]->GetObject())->GetComponent<Oven>()->labelHash, NameHash("Fresh"));
    EXPECT_THAT(game.TakeInfos(), ElementsAre("Original created", "Inner created", "Spare created"));
}

TEST_F(SceneFile, AMistakeNamesItsLineAndNothingComesAlive) {
    game.WriteContent("Templates/Loop.yaml", "name: Loop\nchildren: [template: Loop]");
    game.WriteContent("Templates/Nest.yaml", "components: [Oven: {spare: !template Nest}]");
    game.WriteContent("Recipes/Pie.yaml", "name: Pie");
    const std::pair<std::string, std::string> cases[] = {
        {"components: [Ovn]", "Bad:4: unknown component type 'Ovn'; did you mean 'Oven'?"},
        {"components: [Oven: {lable: x}]", "Bad:4: unknown Oven field 'lable'; did you mean 'label'?"},
        {"components: [Oven: {mode: Boil}]", "Bad:4: unknown Mode 'Boil'"},
        {"components: [Oven: {hash: 1.5}]", "Bad:4: expected a whole number, found '1.5'"},
        {"components: [Oven: {spare: /Frist}]", "Bad:4: there is no object 'Frist' in 'Bad'; did you mean 'First'?"},
        {"components: [Oven: {spare: ..}]", "Bad:4: there is no object '..' in '/Second'"},
        {"components: [Oven: {onDone: {call: Oven.Sat}}]", "Bad:4: unknown Oven operation 'Sat'; did you mean 'Set'?"},
        {"components: [Oven: {onDone: {call: Oven.Set}}]", "Bad:4: 'Oven.Set' needs an argument: give it with 'with'"},
        {"components: [Oven: {onDone: {call: Oven.Preset, with: [Bake]}}]", "Bad:4: expected a list of 2"},
        {"components: [Oven: {special: Recipes/Pi}]",
         "Bad:4: the file 'Recipes/Pi.yaml' is missing; did you mean 'Recipes/Pie'?"},
        {"postion: [1, 2, 3]", "Bad:4: unknown key 'postion'; did you mean 'position'?"},
        {"position: [1, 2]", "Bad:4: expected a list of 3 numbers"},
        {"name: Again", "Bad:4: 'name' is given twice"},
        {"tag: a: b", "Bad:4: "},
        {"template: Loop", "Templates/Loop.yaml:2: the template 'Loop' includes itself"},
        {"template: Nest", "Templates/Nest.yaml:1: the template 'Nest' includes itself"},
    };
    game.Load("[name: Earlier]");
    // Drops the messages from this load, so that the check after the loop covers the failed scenes
    // alone.
    game.TakeInfos();
    for (const auto& [line, error] : cases) {
        // First is a valid oven placed before the mistake. It must not be created either, which
        // the empty log shows after the loop.
        EXPECT_FALSE(Scenes::LoadFromText(
            "Bad", "objects:\n  - {name: First, components: [Oven]}\n  - name: Second\n    " + line));
        EXPECT_THAT(game.TakeErrors(), ElementsAre(StartsWith(error)));
    }
    EXPECT_THAT(game.TakeInfos(), IsEmpty());
    // A scene that fails to load leaves the previous one in place.
    EXPECT_TRUE(FindObject("Earlier"));
}

TEST_F(SceneFile, ResourcesAreSharedReleasedAndNeverComeFromOutside) {
    game.WriteContent("Recipes/Pie.yaml", "name: Pie");
    game.WriteContent("../Secret.yaml", "name: Secret");

    Resource<Recipe> pie = Resources::Load<Recipe>("Recipes/Pie");
    // Watches the recipe without keeping it in use.
    const std::weak_ptr<Recipe> watched = pie;
    Resources::ReleaseUnused();
    // The recipe is still held here, so the release passes it over and loading gives the same
    // object.
    EXPECT_EQ(Resources::Load<Recipe>("Recipes/Pie"), pie);
    pie.reset();
    Resources::ReleaseUnused();
    EXPECT_TRUE(watched.expired());

    // The file does exist beside the content folder, so these lookups fail because of the path and
    // not for want of a file. The last path leads to a recipe inside the folder but is absolute,
    // and names must be relative.
    EXPECT_FALSE(Resources::Find<Recipe>("../Secret"));
    EXPECT_FALSE(Resources::Find<Recipe>("Recipes/../../Secret"));
    EXPECT_FALSE(Resources::Find<Recipe>((game.ContentFolder() / "Recipes/Pie").string()));
}

}  // namespace
