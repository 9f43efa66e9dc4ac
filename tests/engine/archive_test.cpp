/*
 * Builds a small scene of tokens, changes it, turns its three holders into JSON text and restores
 * that text into the same scene or a freshly built one. The text is what passes from `save` to
 * `load`, so a round trip also goes through the JSON writer and parser. The scene builder assigns
 * the holder members anew, so after a rebuild objects must be looked up again through them. A
 * fault left behind by a test fails it in TearDown.
 */
#include "engine/archive.h"

#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "engine/json.h"
#include "engine/table.h"
#include "engine/world.h"

namespace engine {
namespace {

class Token : public Script<Token> {
  COMPONENT(Token);

  void onStart() override { powerAtStart = power; }
  void onDestroy() override { ++destroyed; }

  int power = 1;
  int powerAtStart = 0;
  Ref<Text> label;
  Object pile;
  Object friendOf;
  static inline int destroyed = 0;
  static inline Object favourite;
};

// When a test first saves, onStart has already raised powerAtStart from 0 to 1, yet that save is
// expected to be empty. The field therefore has to stay under TRANSIENT.
COMPONENT_TABLE(Token) {
  MEMBERS(power, label, pile, friendOf, favourite);
  TRANSIENT(powerAtStart, destroyed);
}

class ArchiveTest : public testing::Test {
 protected:
  void SetUp() override { build(); }
  void TearDown() override { EXPECT_EQ(takeFaults(), std::vector<std::string>()); }

  /// As a new start of the program builds it. Every token is a friend of the first.
  void build(const std::vector<std::string>& names = {"fox", "owl", "elk"}) {
    reset();
    // The builder captures `names` by reference, so the scene has to be built before this method
    // returns.
    registerScene("archive", [&](Object root) {
      templates = Object::create("templates", root);
      hand = Object::create("hand", root);
      pile = Object::create("pile", root);
      for (const std::string& name : names) {
        const Object object = Object::create(name, templates);
        const auto token = object.add<Token>();
        token->label = Object::create("label", object).add<Text>(Words{"あ", "a"}, TextStyle{});
        token->pile = pile;
        // On the first pass the new object is already child 0, so the first token is its own
        // friend.
        token->friendOf = templates.child(0);
        Object::create("mark", object).add<Image>("blank");
      }
      // Comes after the loop because `store` reports differences from the state remembered here: a
      // token added later would count as a change.
      for (const Object holder : {templates, hand, pile}) archive::remember(holder);
    });
    loadScene("archive");
    step();
  }

  std::string save() const {
    return json::write(Value::List{archive::store(templates), archive::store(hand), archive::store(pile)});
  }

  // The order must match `save`. The pointers lead into `stored`, which has to live until
  // `restore` returns. All holders go in one call, so a reference in hand can lead to a child of
  // pile.
  void load(const std::string& text) const {
    const Value::List stored = json::parse(text).asList();
    archive::restore({{templates, &stored.at(0)}, {hand, &stored.at(1)}, {pile, &stored.at(2)}});
  }

  static std::string namesIn(Object holder) {
    std::string names;
    for (const Object child : holder.children()) names += child.name() + " ";
    return names;
  }

  Object templates;
  Object hand;
  Object pile;
};

TEST_F(ArchiveTest, OnlyDifferencesAreStored) {
  EXPECT_EQ(save(), "[{},{},{}]");
  templates.find("owl").get<Token>()->power = 4;
  // The opacity does not appear in the expected text; the copy is stored by its source alone.
  templates.find("elk").spawn(hand).setOpacity(0);
  // No step follows, so this copy is only doomed, yet pile is already stored as unchanged.
  templates.find("fox").spawn(pile).destroy();
  EXPECT_EQ(save(), R"([{"changed":{"owl":{"components":{"Token":{"power":4}}}}},)"
                    R"({"added":[{"from":"templates/elk"}]},{}])");
}

TEST_F(ArchiveTest, CopiesComeBackAsTheyWereWithTheirReferences) {
  const Object card = templates.find("owl").copy(hand);
  card.setTag("wise");
  card.get<Token>()->power = 7;
  card.get<Token>()->label->setNumber(7);
  card.find("mark").get<Image>()->sprite = "star";
  card.find("mark").setActive(false);
  card.spawn(pile).get<Token>()->setEnabled(false);
  // Both copies in pile were made while the card's friend was still fox, so they keep fox; only
  // the card points at the second copy.
  card.get<Token>()->friendOf = card.spawn(pile);
  templates.find("owl").get<Token>()->power = 99;  // after the copies were made
  const std::string saved = save();

  build();
  load(saved);
  // Compared before any step, so the restored state itself must give the same text. The step after
  // it runs onStart, and powerAtStart of 7 shows that the fields were in place by then.
  EXPECT_EQ(save(), saved);
  step();
  const Object restored = hand.find("owl(Clone)");
  const auto token = restored.get<Token>();
  EXPECT_EQ(restored.tag(), "wise");
  EXPECT_EQ(token->powerAtStart, 7);
  EXPECT_EQ(token->label.object(), restored.find("label"));
  EXPECT_EQ(token->label->get(), "7");
  EXPECT_EQ(restored.find("mark").get<Image>()->sprite, "star");
  EXPECT_FALSE(restored.find("mark").active());
  EXPECT_EQ(token->pile, pile);
  EXPECT_EQ(token->friendOf, pile.child(1)) << "the second of two namesakes, in a holder that is restored later";
  EXPECT_EQ(pile.child(0).get<Token>()->friendOf, templates.find("fox"));
  EXPECT_FALSE(pile.child(0).get<Token>()->enabled());
}

TEST_F(ArchiveTest, MovedRemovedAndReorderedChildrenSurviveNewContent) {
  templates.find("fox").setParent(hand);
  templates.find("elk").copy(templates).setSiblingIndex(0);
  templates.find("owl").get<Token>()->power = 5;
  const std::string saved = save();

  // The new content has yak, which the saved text does not know. The saved order elk(Clone), owl,
  // elk is kept and yak goes to the end, while fox moves to hand.
  build({"fox", "yak", "owl", "elk"});
  const Object owl = templates.find("owl");
  load(saved);
  EXPECT_EQ(namesIn(templates), "elk(Clone) owl elk yak ");
  EXPECT_EQ(templates.find("owl"), owl);
  EXPECT_EQ(owl.get<Token>()->power, 5);
  EXPECT_EQ(owl.get<Token>()->friendOf, hand.find("fox"));
  EXPECT_EQ(Token::destroyed, 0);
}

TEST_F(ArchiveTest, RestoringUndoesWhatHappenedSince) {
  const std::string saved = save();
  templates.find("owl").get<Token>()->power = 5;
  templates.find("elk").copy(hand);
  templates.find("fox").destroy();
  // Lets the destruction finish, so `load` has to make fox again and lead owl's reference to the
  // new object.
  step();
  load(saved);
  EXPECT_EQ(namesIn(templates) + namesIn(hand), "fox owl elk ");
  EXPECT_EQ(templates.find("owl").get<Token>()->friendOf, templates.find("fox"));
  EXPECT_EQ(save(), saved);
}

TEST_F(ArchiveTest, AReferenceSkipsWhatIsAboutToBeDestroyed) {
  const Object going = templates.find("owl").spawn(pile);
  Token::favourite = templates.find("owl").spawn(pile);
  templates.find("elk").get<Token>()->friendOf = going;
  going.destroy();
  const std::string saved = save();
  const Value statics = archive::storeFields(Token::classType());

  build();
  load(saved);
  // Follows `load`, because the child that `favourite` refers to is only in pile once that holder
  // is restored. It was the second child when saved and is the first now, as the doomed one was
  // left out.
  archive::restoreFields(statics, Token::classType());
  ASSERT_EQ(pile.childCount(), 1);
  EXPECT_EQ(Token::favourite, pile.child(0));
  EXPECT_FALSE(templates.find("elk").get<Token>()->friendOf);
}

TEST_F(ArchiveTest, NonsenseIsRefused) {
  std::string flood = R"({"added":[{"from":"templates"})";
  for (int i = 0; i < 30'000; ++i) flood += R"(,{"from":"templates"})";
  for (const std::string& stored : std::vector<std::string>{
           "7",
           R"({"name":[]})",
           R"({"active":"yes"})",
           R"({"added":{}})",
           R"({"added":[3]})",
           R"({"added":[{"from":"templates/dodo"}]})",
           R"({"changed":{"dodo":{}}})",
           R"({"changed":{"owl":{"components":{"Lamp":{}}}}})",
           R"({"changed":{"owl":{"components":{"Token":{"power":"much"}}}}})",
           R"({"order":["owl","owl"]})",
           R"({"order":[2147483647]})",
           R"({"gone":["owl"],"order":["owl"]})",
           flood + "]}",
       }) {
    // A fresh scene for each case, so that nothing a refused text may have changed reaches the
    // next one.
    build();
    EXPECT_THROW(load("[" + stored + ",{},{}]"), archive::Damaged) << stored.substr(0, 80);
    step();
  }
  EXPECT_THROW(archive::restoreFields(Value::List{}, Token::classType()), archive::Damaged);
}

}  // namespace
}  // namespace engine
