#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"

/// One of the shop's grids: its cells (`Cell`, in grid order) show the
/// catalogue list `Data` given to it, position by position. It refills each
/// time it is enabled, so lock overlays follow ownership changed elsewhere.
template <class Cell, class Data>
class SelectItemContainer : public content::Registered<SelectItemContainer<Cell, Data>> {
 public:
  static void Describe(content::TypeBuilder<SelectItemContainer>& t) {
    t.Field("items", &SelectItemContainer::items, content::Required);
  }

  std::vector<engine::Ref<Cell>> items;
  std::vector<Data> datas;

  void Init(const std::vector<Data>& list) {
    datas = list;
    InitData();
  }
  void InitData() {
    if (datas.empty()) return;
    for (size_t i = 0; i < items.size() && i < datas.size(); ++i)
      if (Cell* c = items[i].get()) c->Init(datas[i], static_cast<int>(i));
  }
  void SetSelect(int i) {
    if (i < 0 || static_cast<size_t>(i) >= items.size()) return;
    // Cells not yet enabled miss the unselect event: clear them here too.
    for (const engine::Ref<Cell>& c : items)
      if (c) c->goSelect->SetActive(false);
    if (Cell* c = items[static_cast<size_t>(i)].get()) c->SetSelect();
  }
  void UpdateUI() {
    for (const engine::Ref<Cell>& c : items)
      if (c) c->UpdateUI();
  }

  void OnEnable() override { InitData(); }
};
