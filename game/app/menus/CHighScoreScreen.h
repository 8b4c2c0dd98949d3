// The high-score screen: the eight best scores in the layout's numbered rows, with a bar under the score that has
// just entered the table.
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"
#include "engine/gui/LayoutElements.h"

#include <vector>

class CHighScoreScreen : public KW::HGENS::CMenuScreenAbstract {
public:
  static KW::THolder<KW::IScreen> Create();

  void OnInit() override;
  void OnClose() override;
  void Show() override;
  void Hide() override;

  const KW::CAnimationHandle& GetHighlightBar() const { return bar; }
  std::size_t GetRowCount() const { return rows.size(); }

private:
  struct Row {
    KW::HGENS::TextSpriteHandle name, score;
  };

  void ShowBarOn(const KW::HGENS::AnimationHandle& panel, int row);

  std::vector<Row> rows;
  KW::CAnimationHandle bar;
};
