#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content.h"
#include "engine/drawing.h"
#include "engine/table.h"
#include "scenes/ceremony.h"
#include "scenes/flow_panels.h"
#include "scenes/layout.h"
#include "scenes/motion.h"
#include "scenes/pieces.h"
#include "スクリプト/イベントスクリプト/特殊/ボス撃退.h"
#include "スクリプト/イベントスクリプト/特殊/ボス登場.h"
#include "スクリプト/イベントスクリプト/特殊/ラスボス登場.h"
#include "スクリプト/イベントスクリプト/特殊/初期スキル習得.h"
#include "スクリプト/イベントスクリプト/特殊/最終ターン.h"
#include "スクリプト/ゲームマネジャー.h"
#include "スクリプト/セーブとロードの処理.h"
#include "スクリプト/チュートリアル/チュートリアルマネジャー.h"
#include "スクリプト/選択パネル.h"

namespace scenes {

namespace {

constexpr Colour danger = rgb(0xff3355);

void buildBossArrival(Object holder) {
  const Object root = group(holder, "ボス登場");
  const auto panel = root.add<game::ボス登場>();
  blocker(root, "ブロッカー", 0.9F);
  picture(root, "暗雲", "盤/暗雲", wholeScreen);
  flourish(banner(root, -20, 640, rgb(0x3a0b2c, 0.92F), danger), {.seconds = 0.35F, .from = {-1920, 0}});
  spotlight(root, square(470, -20, 1080), rgb(0xff3355, 0.75F));
  panel->_ボス画像 = picture(root, "ボス画像", "blank", square(470, -10, 700));
  flourish(panel->_ボス画像, {.delay = 0.25F, .seconds = 0.6F, .scale = 2.2F}, {.reach = {0, 12}});

  const Object heading = flourish(group(root, "見出し", {0, 414}), {.from = {0, 160}});
  panel->_ステージ番号テキスト = label(heading, "ステージ番号", {}, {0, 0, 700, 170}, style::title(124, palette::gold));
  for (const float x : {-380.0F, 380.0F}) picture(heading, "剣", "アイコン/swords", square(x, -4, 120));

  const Object name = flourish(group(root, "名乗り", {-400, 0}), {.delay = 0.55F, .from = {-300, 0}});
  label(name, "肩書き", {"― ボス登場 ―", "- BOSS -"}, {0, 244, 600, 60}, style::title(42, palette::red));
  panel->_ボス名テキスト = label(name, "ボス名", {}, {0, 150, 940, 140}, style::title(104));
  label(name, "紹介", {}, {0, 2, 900, 150}, style::body(34, palette::cream))->follow([](Object) {
    return engine::content("ボス", game::状態::_現在のボス名)["text"].asWords();
  });

  const auto goal = picture(root, "目標", "ui/plate", {-400, -200, 900, 190});
  flourish(goal, {.delay = 0.85F, .from = {0, -60}});
  panel->_ターン数テキスト = label(goal, "ターン数", same("5"), {-330, 24, 160, 130}, style::title(100, palette::gold));
  label(goal, "単位", {"ターン", "turns"}, {-330, -56, 160, 44}, style::title(30, palette::mist));
  panel->_説明テキスト =
      label(goal, "説明", {"5ターン耐え抜いて\nボスを撃退せよ！", "Hold out for 5 turns\nto drive the boss off!"},
            {80, 0, 660, 160}, style::body(48));

  const auto stronger = remark(root, "敵のパワーが上昇", "アイコン/warning",
                               {"敵のパワーが上昇！", "Enemies grow stronger!"}, {-400, -398, 620, 84}, palette::red);
  panel->_敵のパワーが上昇 = flourish(stronger.object().parent(), {.delay = 1.05F, .scale = 1.6F});
  panel->_クリックボタン = clickAnywhere(root, {panel, "クリック"}, {"タップして勝負！", "Tap to fight!"}, {0, -490});
}

void buildLastBossSpeech(Object holder) {
  const std::array<Words, 8> lines{{
      {"やあ、よくぞここまで来てくれた！\n街を代表して、心から礼を言うよ。",
       "Ah, you made it all this way!\nOn behalf of the town, I thank you."},
      {"ボスを残らず追い払ってしまうとはね。\nいやはや、少々教えすぎたようだ。",
       "Every last boss, driven off. My, my.\nI seem to have taught you a little too well."},
      {"ところで、不思議に思わなかったかね？\nなぜ魔物は、この街にばかり現れるのか。",
       "But tell me, did you never wonder\nwhy the monsters only ever come to this town?"},
      {"このランプで呼んでいたのだよ。\n毎晩、一匹ずつ……この私がね。",
       "Somebody calls them with this lantern.\nNight after night, one by one..."},
      {"そう、すべては私の仕業だ！\n笑顔を作るのにも、いい加減くたびれたよ！",
       "Yes, it was me all along!\nOh, how my face ached from all that smiling!"},
      {"怯えた市民は、市長を頼る。\n恐怖ほど確かな票はないのだよ。",
       "Frightened people cling to their mayor.\nNothing wins an election like fear."},
      {"それがどうだ。今や誰もが君を信用している。\n街に英雄は、二人もいらん！",
       "And now? Now it is you they trust.\nThis town has no room for two heroes!"},
      {"さあ、最後の授業を始めよう。\n私の猛攻に、3ターン耐えてみせたまえ！",
       "Come, it is time for your last lesson.\nSurvive me for 3 turns, if you can!"},
  }};
  const Object root = group(holder, "ラスボス登場");
  const auto panel = root.add<game::ラスボス登場>();
  blocker(root, "ブロッカー", 0.97F);

  panel->_画像 = group(root, "画像");
  const Box figure = square(0, 170, 680);
  panel->_仮面 = group(panel->_画像, "仮面");
  spotlight(panel->_仮面, square(0, 170, 1100), rgb(0xffd35c, 0.25F));
  picture(panel->_仮面, "絵", "ボス/市長", figure);
  panel->_正体 = group(panel->_画像, "正体");
  picture(panel->_正体, "暗雲", "盤/暗雲", wholeScreen);
  spotlight(panel->_正体, square(0, 170, 1500), danger);
  flourish(picture(panel->_正体, "絵", "ボス/ラスボス", square(0, 170, 740)), {}, {.scale = 0.015F});
  panel->_正体.setOpacity(0);
  panel->_正体を現すセリフ = 4;

  panel->_ランプ = group(group(root, "ランプの場所", {560, 110}), "ランプ");
  picture(panel->_ランプ, "光", "ui/glow", square(0, 0, 520), rgb(0xb56bff, 0.8F));
  picture(panel->_ランプ, "絵", "進行パネル/ランプ", square(0, 0, 260));

  const Object box = window(panel->_画像, "セリフの枠", {}, {0, -310, 1500, 270});
  label(picture(box, "名札", "ui/ribbon", {-540, 130, 360, 90}), "テキスト", {"市長", "Mayor"}, {0, 6, 220, 64},
        style::title(42));
  for (const Words& line : lines) {
    const auto text = label(root, "セリフ" + std::to_string(panel->_セリフリスト.size()), line, {0, -318, 1380, 190},
                            style::body(50));
    panel->_セリフリスト.push_back(text.object());
    text.object().setOpacity(0);
  }
  panel->_ボタン =
      disabled(clickAnywhere(root, {panel, "_クリック時の処理"}, {"タップして次へ", "Tap to go on"}, {0, -490}));
}

/// A picture of the panel, mirrored: the sprite that it has or will ask for, as large as it is drawn at rest.
struct Mirrored {
  Ref<Image> image;
  std::function<std::string()> sprite;
};

constexpr const char* nextStageAheadName = "次のステージの絵";

void mirror(Object into, Object from, float scale, std::vector<Mirrored>& dynamic);

/// The object and what it holds.
void mirrorOne(Object into, Object object, float scale, std::vector<Mirrored>& dynamic) {
  // What a panel holds ahead is never drawn there.
  if (!object.active() || object.name() == nextStageAheadName) return;
  const float scaled = scale * object.scale();
  if (const auto image = object.get<Image>(); image && image->enabled()) {
    std::function<std::string()> sprite = portraitSprite(object);
    // The defeated boss's picture is given when the panel opens.
    if (!sprite && object.name() == "ボス画像") sprite = [] { return "ボス/" + game::状態::_現在のボス名; };
    if (sprite || (!image->sprite.empty() && image->sprite != "blank")) {
      // Under a name of its own, so that nothing that looks for the panel's objects finds it.
      const auto copy = picture(into, "先の絵", image->sprite, {0, 0, object.size().x, object.size().y});
      copy.object().setScale(scaled);
      if (sprite) dynamic.push_back({copy, std::move(sprite)});
    }
  }
  mirror(into, object, scaled, dynamic);
}

void mirror(Object into, Object from, float scale, std::vector<Mirrored>& dynamic) {
  for (const Object child : from.children()) mirrorOne(into, child, scale, dynamic);
}

/// The pictures that every card shares, whichever it is, one of each at the size a card is drawn, those that only some
/// cards show too (a levelled card's badge): the face, each card's own, is left out.
void mirrorCardParts(Object into, Object cards) {
  std::set<std::string> seen;
  const std::function<void(Object, float)> walk = [&](Object object, float scale) {
    if (!object.active() || object.name() == "キャラ画像") return;
    const float scaled = scale * object.scale();
    if (const auto image = object.get<Image>();
        image && !image->sprite.empty() && image->sprite != "blank" && seen.insert(image->sprite).second) {
      picture(into, "先の絵", image->sprite, {0, 0, object.size().x, object.size().y}).object().setScale(scaled);
    }
    for (const Object child : object.children()) walk(child, scaled);
  };
  for (const Object card : cards.children()) walk(card, 1);
}

/// A picture or a text that a card shows, as large as it is drawn within the card at rest.
struct CardPart {
  std::string name;
  std::string sprite;          // of a picture
  std::optional<Words> words;  // of a text
  TextStyle style;
  Vec2 size;
  float scale = 1;
};

std::vector<CardPart> partsOf(Object card) {
  std::vector<CardPart> found;
  const std::function<void(Object, float)> walk = [&](Object object, float scale) {
    if (!object.active()) return;
    const float scaled = scale * object.scale();
    if (const auto image = object.get<Image>();
        image && image->enabled() && !image->sprite.empty() && image->sprite != "blank") {
      found.push_back({.name = object.name(), .sprite = image->sprite, .size = object.size(), .scale = scaled});
    }
    if (const auto text = object.get<Text>(); text && text->enabled() && !text->live()) {
      found.push_back({.name = object.name(),
                       .words = text->words(),
                       .style = text->style,
                       .size = object.size(),
                       .scale = scaled});
    }
    for (const Object child : object.children()) walk(child, scaled);
  };
  walk(card, 1);
  return found;
}

/// How much larger than at the top of its panel an object is drawn at rest.
float scaleWithin(Object object, Object panel) {
  float scale = 1;
  for (Object at = object; at && at != panel; at = at.parent()) scale *= at.scale();
  return scale;
}

template <class T>
void change(T& field, const T& value) {
  if (!(field == value)) field = value;
}

void place(Object object, Vec2 size, float scale) {
  if (object.size() != size) object.setSize(size);
  if (object.scale() != scale) object.setScale(scale);
}

/// Unseen in the run's start: the pictures and texts of the skills that the next of the first skills' panels will
/// offer. They are foretold from a copy of the game's generator, which is left as it was: the panel draws them itself
/// when it opens, as before, and until then what changes the draw changes what is foretold.
class FirstOffersAhead : public engine::Script<FirstOffersAhead> {
  COMPONENT(FirstOffersAhead);

  FirstOffersAhead(Object skills, std::map<std::string, std::vector<CardPart>> offers, std::vector<Ref<Image>> pictures,
                   std::vector<Ref<Text>> texts, float placeScale)
      : skills_(skills),
        offers_(std::move(offers)),
        pictures_(std::move(pictures)),
        texts_(std::move(texts)),
        placeScale_(placeScale) {}

  void onFrame() override {
    engine::Random foretelling = engine::random();
    std::vector<std::string> names;
    for (const Object skill : game::提示するスキル(rarity, foretelling)) names.push_back(skill.name());
    if (names == foretold_) return;
    foretold_ = std::move(names);
    std::size_t picture = 0;
    std::size_t text = 0;
    for (const std::string& name : foretold_) {
      const auto found = offers_.find(name);
      if (found == offers_.end()) continue;
      const Object skill = skills_.find(name);
      for (const CardPart& part : found->second) {
        if (!part.words && picture < pictures_.size()) {
          Image& image = *pictures_[picture++];
          change(image.sprite, part.sprite);
          place(image.object(), part.size, part.scale * placeScale_);
        } else if (part.words && text < texts_.size()) {
          Text& slot = *texts_[text++];
          change(slot.style, part.style);
          if (slot.words() != offeredWords(skill, part)) slot.set(offeredWords(skill, part));
          place(slot.object(), part.size, part.scale * placeScale_);
        }
      }
    }
    for (; picture < pictures_.size(); ++picture) change(pictures_[picture]->sprite, std::string("blank"));
    for (; text < texts_.size(); ++text) {
      if (!texts_[text]->words().ja.empty() || !texts_[text]->words().en.empty()) texts_[text]->set(Words{});
    }
    // What the foreseen texts would show has changed: they are looked at again at once, not a second later.
    engine::foreseeAnew();
  }

  static constexpr const char* rarity = "コモン";  // of the first skills

 private:
  /// As the offer writes them: the skill's own where it has them.
  static Words offeredWords(Object skill, const CardPart& part) {
    if (std::ranges::find(game::提示で写すテキスト, part.name) != game::提示で写すテキスト.end()) {
      if (const auto own = game::テキスト(skill.find("フレーム"), part.name); own && own->enabled())
        return own->words();
    }
    return *part.words;
  }

  Object skills_;
  std::map<std::string, std::vector<CardPart>> offers_;  // the parts of each skill's card on offer
  std::vector<Ref<Image>> pictures_;
  std::vector<Ref<Text>> texts_;
  float placeScale_;
  std::vector<std::string> foretold_;
};

COMPONENT_TABLE(FirstOffersAhead) {}

/// The pictures go in `into`, which stands transparent; the texts in `foreseen`, which is inactive and foreseen
/// while it is wanted.
void firstOffersAhead(Object into, Object foreseen, Object skills, Object skillDisplays, Object panel) {
  std::map<std::string, std::vector<CardPart>> offers;
  std::size_t mostPictures = 0;
  std::size_t mostTexts = 0;
  for (const Object display : game::名前で絞る(skillDisplays, FirstOffersAhead::rarity)) {
    const std::vector<CardPart>& parts = offers[display.name()] = partsOf(display);
    const auto texts = static_cast<std::size_t>(
        std::ranges::count_if(parts, [](const CardPart& part) { return part.words.has_value(); }));
    mostTexts = std::max(mostTexts, texts);
    mostPictures = std::max(mostPictures, parts.size() - texts);
  }
  const Object ahead = group(into, "最初のスキルの候補");
  std::vector<Ref<Image>> pictures;
  for (std::size_t i = 0; i < mostPictures * 4; ++i)
    pictures.push_back(picture(ahead, "先の絵", "blank", {0, 0, 1, 1}));
  std::vector<Ref<Text>> texts;
  for (std::size_t i = 0; i < mostTexts * 4; ++i) texts.push_back(label(foreseen, "先の文字", {}, {0, 0, 1, 1}, {}));
  const auto offering = panel.get<game::初期スキル習得>();
  const float placeScale = offering ? scaleWithin(offering->_選択肢.front(), panel) : 1;
  ahead.add<FirstOffersAhead>(skills, std::move(offers), std::move(pictures), std::move(texts), placeScale);
}

/// The panel's texts that are set, in their boxes and styles, as large as they are drawn at rest, and those that come
/// in larger also as large as they are lettered for their first frames.
void mirrorTexts(Object into, Object from, float scale) {
  for (const Object child : from.children()) {
    if (!child.active() || child.name() == nextStageAheadName) continue;
    const float scaled = scale * child.scale();
    // A live text is known only when the panel opens.
    if (const auto text = child.get<Text>(); text && text->enabled() && !text->live() && !text->get().empty()) {
      // One that comes in larger is lettered too as its first frames stretch it from.
      const float growing = engine::movingTextZoom(entranceScale(child), 1);
      for (const float size : growing > 1 ? std::vector{1.0F, growing} : std::vector{1.0F}) {
        label(into, "先の文字", text->words(), {0, 0, child.size().x, child.size().y}, text->style)
            .object()
            .setScale(scaled * size);
      }
    }
    mirrorTexts(into, child, scaled);
  }
}

/// Unseen while the stage's defeated boss is shown: the pictures that the next stage opens with, the new backdrop, each
/// boss that may come with its arrival and the rest of the arrival's panel, at the sizes they are drawn at, so that
/// they are decoded meanwhile.
class NextStageAhead : public engine::Script<NextStageAhead> {
  COMPONENT(NextStageAhead);

  NextStageAhead(Ref<Image> backdrop, std::vector<std::array<Ref<Image>, 2>> bosses)
      : backdrop_(backdrop), bosses_(std::move(bosses)) {}

  void onStart() override { onShown(); }
  void onShown() override {
    const int next = game::状態::_ステージ番号 + 1;
    std::vector<std::string> names;
    for (const engine::Value& row : engine::content("ボス")) {
      if (row["stage"].asInt() == next) names.push_back(row["name"].asString());
    }
    backdrop_->sprite = names.empty() ? "blank" : "背景/" + std::to_string(next);
    for (std::size_t i = 0; i < bosses_.size(); ++i) {
      for (const Ref<Image>& boss : bosses_[i]) boss->sprite = i < names.size() ? "ボス/" + names[i] : "blank";
    }
  }

 private:
  Ref<Image> backdrop_;
  std::vector<std::array<Ref<Image>, 2>> bosses_;  // as it arrives, and on the board
};

COMPONENT_TABLE(NextStageAhead) {}

void nextStageAhead(Object panel, Object arrival) {
  const Object ahead = group(panel, nextStageAheadName);
  ahead.setOpacity(0);
  ahead.setTakesInput(false);
  const auto backdrop = picture(ahead, "背景", "blank", wholeScreen);
  std::vector<std::array<Ref<Image>, 2>> bosses;
  for (const engine::Value& row : engine::content("ボス")) {
    if (row["stage"].asInt() != 2) continue;  // as many as every stage has
    const auto arriving = picture(ahead, "ボス", "blank", square(470, -10, 700));
    arriving.object().setScale(2.2F);  // as it comes in
    bosses.push_back({arriving, picture(ahead, "盤のボス", "blank", layout::boss)});
  }
  ahead.add<NextStageAhead>(backdrop, std::move(bosses));
  std::vector<Mirrored> given;  // the boss, which the arrival is given when it opens, is among those above
  mirror(ahead, arrival, 1, given);
}

void buildBossDefeat(Object holder, bool hard) {
  const Object root = group(holder, hard ? "ボス撃退ハードモード" : "ボス撃退");
  const auto panel = root.add<game::ボス撃退>();
  blocker(root, "ブロッカー", 0.88F);
  spotlight(root, square(0, 40, 1500), hard ? rgb(0xff7a45, 0.6F) : rgb(0xffd35c, 0.6F));

  flourish(portrait(root, "リーダー", leaderSprite, square(-250, 20, 560)), {.from = {-400, 0}},
           {.seconds = 0.9F, .reach = {0, 12}});
  const Object beaten = flourish(group(root, "倒れたボス", {320, -10}),
                                 {.delay = 0.1F, .seconds = 0.6F, .from = {-260, 200}, .scale = 1.5F});
  panel->_ボス画像 = picture(beaten, "ボス画像", "blank", square(0, 0, 430), rgb(0xa89cc4));
  panel->_ボス画像.object().setRotation(-24);
  flourish(picture(beaten, "目回し", "進行パネル/目回し", square(110, 210, 170)), {},
           {.seconds = 1.2F, .reach = {22, 0}});

  const Object band = flourish(banner(root, 400, 190, rgb(0x2c1d55, 0.94F), palette::gold), {.seconds = 0.25F});
  flourish(label(band, "見出し", {"ボス撃退！", "Boss Defeated!"}, {0, 4, 1400, 180}, style::title(128, palette::gold)),
           {.delay = 0.1F, .scale = 2.5F});

  const Box box{0, -350, 900, 110};
  const auto reward =
      hard ? remark(root, "ごほうび", "アイコン/fire",
                    {"ハードモードではライフは回復しない", "No health is restored in Hard mode"}, box, palette::red)
           : remark(root, "ごほうび", "アイコン/heart", {"ライフポイントが1回復した！", "You recover 1 health!"}, box);
  // The last to arrive. Until it has, a tap would skip the news of the life point.
  constexpr Entrance rewardEntrance{.delay = 0.5F, .from = {0, -60}};
  flourish(reward.object().parent(), rewardEntrance);
  panel->_出そろう秒数 = rewardEntrance.delay + rewardEntrance.seconds;
  panel->_クリックボタン =
      clickAnywhere(root, {panel, "_次のステージへ"}, {"タップして次のステージへ", "Tap for the next stage"});
  nextStageAhead(root, holder.find("ボス登場"));
}

void buildFinalTurnNotice(Object holder) {
  const Object root = group(holder, "最終ターン");
  const auto panel = root.add<game::最終ターン>();
  blocker(root);
  const Object sheet = window(root, "ウィンドウ", {"最終ターン！", "Final Turn!"}, {0, 0, 1240, 800});
  flourish(sheet, {.seconds = 0.25F, .scale = 0.8F});
  picture(sheet, "絵", "アイコン/hourglass", square(0, 226, 200));
  remark(sheet, "勝利", "アイコン/trophy",
         {"このターンを耐え抜けば、ボスを撃退できる！", "Survive this turn and the boss is beaten!"},
         {0, 50, 1080, 110});
  remark(sheet, "注意", "アイコン/warning",
         {"場の味方は、次のステージには連れて行けない。\n余ったコインは信用ポイントになる。",
          "Allies on the field do not follow you to the next stage.\nLeftover coins still raise your Trust Level."},
         {0, -104, 1080, 160});
  wayBack(button(sheet, "ボタン", {"わかった", "Got it"}, {0, -286, 460, 120}, {panel, "_クリック"}));
}

}  // namespace

void buildEndOfStageAhead(Object board, Object holder) {
  const Object ahead = group(board, "ステージの終わりの絵");
  ahead.setOpacity(0);
  ahead.setTakesInput(false);
  const Object pictures = group(ahead, "絵");
  // Unseen and foreseen: lettered a little a pass, as the screens of the menu are.
  const Object texts = group(board, "ステージの終わりの文字");
  texts.setActive(false);
  std::vector<Mirrored> dynamic;
  for (const char* panel : {"ボス撃退", "ボス撃退ハードモード", "ゲームクリア"}) {
    mirror(pictures, holder.find(panel), 1, dynamic);
    mirrorTexts(texts, holder.find(panel), 1);
  }
  animate(ahead, [pictures, texts, dynamic](Object, float) {
    const bool lastTurn = game::状態::_ターン数 >= (game::状態::_ステージ番号 == 6 ? 3 : 5);
    pictures.setActive(lastTurn);
    texts.setForeseen(lastTurn);
    if (!lastTurn) return;
    for (const auto& [image, sprite] : dynamic) image->sprite = sprite();
  });
}

void buildTurnAhead(Object board, const TurnAheadHolders& holders) {
  const auto& [enemies, bossSkills, skills, skillDisplays, cards, panels] = holders;
  const Object ahead = group(board, "ターンの絵");
  ahead.setOpacity(0);
  ahead.setTakesInput(false);
  std::vector<Mirrored> dynamic;
  // One with an ability has every part that an enemy comes in with.
  const std::vector<Object> kinds = enemies.children();
  const auto withAbility = std::ranges::find_if(kinds, [](Object enemy) { return enemy.find("効果あり").active(); });
  if (withAbility != kinds.end()) mirrorOne(ahead, *withAbility, 1, dynamic);
  const std::vector<Object> bossCards = bossSkills.children();
  if (!bossCards.empty()) mirrorOne(ahead, bossCards.front(), 1, dynamic);

  // Until the run's start is over: the boss's arrival, which a new run's board opens after standing bare for a moment
  // (each later stage's comes ahead with the boss's defeat); the first skills' panel, a skill on offer there, which is
  // a common one, and one on the board; and what the first hand's cards are drawn with, which is dealt after them.
  const Object start = group(ahead, "始まり");
  start.setActive(false);  // until the first frame tells, lest a resumed run decode it all
  mirror(start, panels.find("ボス登場"), 1, dynamic);
  mirror(start, panels.find("初期スキル習得1"), 1, dynamic);
  const auto common = [](Object holder) {
    const std::vector<Object> kinds = holder.children();
    const auto found = std::ranges::find_if(kinds, [](Object skill) { return rarityOf(skill.name()) == "コモン"; });
    return found == kinds.end() ? Object{} : *found;
  };
  for (const Object skill : {common(skills), common(skillDisplays)}) {
    if (skill) mirrorOne(start, skill, 1, dynamic);
  }
  mirrorCardParts(start, cards);
  // Unseen and foreseen: lettered a little a pass.
  const Object startTexts = group(board, "始まりの文字");
  startTexts.setActive(false);
  firstOffersAhead(start, startTexts, skills, skillDisplays, panels.find("初期スキル習得1"));
  animate(ahead, [start, startTexts, dynamic](Object, float) {
    // Every board starts so for a moment, but only a new run's goes on to these.
    const bool newRun = game::状態::_スタート処理中 && !game::セーブとロードの処理::_途中再開用セーブデータあり &&
                        game::状態::_ステージ番号 == 1 && game::状態::_ターン数 == 1;
    start.setActive(newRun || game::チュートリアルマネジャー::_チュートリアル中);
    startTexts.setForeseen(start.active());
    for (const auto& [image, sprite] : dynamic) {
      image->sprite = game::状態::_現在のボス名.empty() ? "blank" : sprite();
    }
  });
}

void buildStagePanels(Object holder) {
  buildBossArrival(holder);
  buildLastBossSpeech(holder);
  buildBossDefeat(holder, false);
  buildBossDefeat(holder, true);
  buildFinalTurnNotice(holder);
}

}  // namespace scenes
