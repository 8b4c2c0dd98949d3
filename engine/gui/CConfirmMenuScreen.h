// The confirmation question: up to three phrases from the text table and the answers "yes" and "no".
#pragma once

#include "engine/gui/CMenuScreenAbstract.h"

namespace KW::HGENS {

class CConfirmMenuScreen : public CMenuScreenAbstract {
public:
  static THolder<IScreen> Create();

  // The argument is the prefix of the phrase keys: "<prefix>_01" to "<prefix>_03".
  void Init(const std::string& layout, THolder<IScene> scene, const std::string& argument) override;
  void OnInit() override;
  bool IdleUpdate(float* dt) override;

  void SetPhrases(const std::string& prefix);
};

} // namespace KW::HGENS
