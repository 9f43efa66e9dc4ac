/*
 * Moves each of two cards from an offer into a hand slot and checks that its count text, empty
 * while offered, is filled after the next step.
 */
#include <gtest/gtest.h>

#include "tools/harness/arranging.h"
#include "スクリプト/盤面.h"
#include "スクリプト/選択パネル.h"

namespace harness {
namespace {

TEST(CountingCards, OneTakenFromAnOfferShowsItsCountInTheHand) {
  Program program;
  startRun(program);
  for (const char* name : {"アンコ-チンピラチンチラ", "レア-謎の卵"}) {
    const Object card = game::カードを提示(cardTemplate(name), game::盤面._ゲーム画面);
    const auto count = game::テキスト(card, "テキスト（カウント）");
    step();
    EXPECT_EQ(count->get(), "") << name;

    // On the second pass the slot still holds the first card, so it is emptied before the next
    // moves in.
    removeChildren(game::盤面._控え場所[1]);
    card.setParent(game::盤面._控え場所[1]);
    step();
    EXPECT_NE(count->get(), "") << name;
  }
}

}  // namespace
}  // namespace harness
