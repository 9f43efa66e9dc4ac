// The frame around every skill's effect. It holds the skill by handle only and always comes to its end, also when the
// skill is forgotten half-way: the busy flags depend on that.

#include "スクリプト/アイテムの処理.h"
#include "スクリプト/スキルの処理.h"
#include "スクリプト/スキル効果/スキル効果.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 4> 使うと忘れるスキル{"Aレジェンド-燃えたぎる闘志", "Dレジェンド-ブラックアウト",
                                                             "Cアンコ-第3の目", "Aレジェンド-狩猟本能"};

void 効果を組み立てる(Ref<スキルの処理> スキル, const Action& 終了) {
  const スキル効果* 行 = 効果表<スキル効果>::探す(スキル.object().name());
  const 発動 s = 発動の中身(スキル, スキル.object().name());
  const bool チャージ式 = スキル && スキル->チャージスキルである();
  const bool チャージ中 = チャージ式 && スキル->_チャージポイント >= 1;

  手順 順(play(s.パンチ()), [=] {
    // Below 0 the counter tells the end of the activation that the charge is spent.
    if (スキル && チャージ式 && !チャージ中) --スキル->_チャージポイント;
    終了();
  });
  if (チャージ中) {
    順.一手([スキル] {
      音(効果音::チャージ);
      if (スキル) スキル->チャージを(スキル->_チャージポイント - 1);
    });
  } else if (行 != nullptr) {
    行->効果.組み立てる(s, 順);
  }
  順.仕上げる();
}

void 発動を数える(Ref<スキルの処理> スキル) {
  ++状態::_このターン発動したスキル数;
  if (スキル && スキル->チャージスキルである() && スキル->_チャージポイント < 0)
    スキル->チャージを(スキル->_元のチャージポイント);
}

void 片付ける(Ref<スキルの処理> スキル, bool 忘れる, const Action& 終了) {
  play(fadeTo(スキル.object(), 0, 0.5F)).call([=] {
    if (スキル && !忘れる) スキル->使用済みの写しを作る();
    if (スキル) スキル->_このスキル発動中 = false;
    状態::_スキル発動中 = false;
    終了();
    if (忘れる) スキル.object().destroy();
  });
}

void 一回目の後(Ref<スキルの処理> スキル, const Action& 終了) {
  発動を数える(スキル);
  const bool 忘れる = !スキル || std::ranges::count(使うと忘れるスキル, スキル->name()) > 0;
  const bool 二回発動 = 状態::_次のスキル2回発動 || 状態::_スキル2回発動成功 || 状態::_スキル2回発動;
  if (忘れる || !二回発動) {
    片付ける(スキル, 忘れる, 終了);
    return;
  }
  スキル->_スキル効果([=] {
    発動を数える(スキル);
    状態::_次のスキル2回発動 = false;
    状態::_スキル2回発動成功 = false;
    片付ける(スキル, false, 終了);
  });
}

}  // namespace

void スキルの処理::_スキル発動(Action _スキル発動終了) {
  状態::_スキル発動中 = true;
  _このスキル発動中 = true;
  ゲームマネジャー::_カード補充();
  if (アイテムの処理::_やまびこの杖 > 0 && random().oneIn(3)) 状態::_スキル2回発動成功 = true;
  _スキル効果([自分 = self(), 終了 = std::move(_スキル発動終了)] { 一回目の後(自分, 終了); });
}

void スキルの処理::_スキル効果(Action _スキル効果終了) {
  const Sequence 流れ = Sequence::start().wait(0.35F);
  if (アイテムの処理::_奥義の扇 > 0)
    流れ.call([] { 信用を足す(積(アイテムの量("アンコ-奥義の扇"), アイテムの処理::_奥義の扇)); }).wait(0.35F);
  if (アイテムの処理::_奥義のほうき > 0)
    流れ.call([] { コインを足す(積(アイテムの量("レジェンド-奥義のほうき"), アイテムの処理::_奥義のほうき)); })
        .wait(0.35F);
  流れ.call([] { 音(効果音::スキル発動); }).wait(0.05F);
  流れ.call([自分 = self(), 終了 = std::move(_スキル効果終了)] { 効果を組み立てる(自分, 終了); });
}

}  // namespace game
