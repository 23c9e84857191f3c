/*
 * Puts UI component classes into the caller's registry, each under a text key spelled like the
 * class itself. One function does it in a fixed sequence: the screen icons are added first, then
 * each class gets one templated call that carries both the type and its key. Nothing is stored
 * here, so the result lives in `r` and in whatever `AddScreenIcons` touches.
 */
#include "ui/UiComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "ui/AccessibilityRows.h"
#include "ui/AdSafeArea.h"
#include "ui/AdsScreenPanels.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonPrivacyOption.h"
#include "ui/ButtonPrivacyOptionChecker.h"
#include "ui/ChacracterInHome.h"
#include "ui/CoinManagerFx.h"
#include "ui/Control.h"
#include "ui/HoldButton.h"
#include "ui/InAppReview.h"
#include "ui/KeyRemapRow.h"
#include "ui/LanguageSwitch.h"
#include "ui/Loading.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/PanelLevel.h"
#include "ui/PanelNoInternet.h"
#include "ui/PanelPause.h"
#include "ui/PanelRating.h"
#include "ui/PanelSetting.h"
#include "ui/PanelWatch.h"
#include "ui/PanelWinLose.h"
#include "ui/PopupReward.h"
#include "ui/SavedSwitch.h"
#include "ui/ScreenIcons.h"
#include "ui/TransitionScene.h"
#include "ui/UICoin.h"
#include "ui/UILevelItem.h"

void RegisterUiComponents(content::ComponentRegistry& r) {
  // Takes no registry, so its work does not go through `r`; it runs again on each call of this
  // function.
  AddScreenIcons();
  // The key is a plain string that the compiler does not compare with the type: after a class is
  // renamed, the old key still compiles.
  r.Add<AccessibilityRows>("AccessibilityRows");
  r.Add<AdSafeArea>("AdSafeArea");
  r.Add<AdsScreenPanels>("AdsScreenPanels");
  r.Add<ButtonBase>("ButtonBase");
  r.Add<ButtonPrivacyOption>("ButtonPrivacyOption");
  r.Add<ButtonPrivacyOptionChecker>("ButtonPrivacyOptionChecker");
  r.Add<ChacracterInHome>("ChacracterInHome");
  r.Add<CoinManagerFx>("CoinManagerFx");
  r.Add<Control>("Control");
  r.Add<HoldButton>("HoldButton");
  r.Add<InAppReview>("InAppReview");
  r.Add<KeyRemapRow>("KeyRemapRow");
  r.Add<Loading>("Loading");
  r.Add<PanelGamePlay>("PanelGamePlay");
  r.Add<PanelHome>("PanelHome");
  r.Add<PanelLevel>("PanelLevel");
  r.Add<PanelNoInternet>("PanelNoInternet");
  r.Add<PanelPause>("PanelPause");
  r.Add<PanelRating>("PanelRating");
  r.Add<PanelSetting>("PanelSetting");
  r.Add<PanelWatch>("PanelWatch");
  r.Add<PanelWinLose>("PanelWinLose");
  r.Add<PopupReward>("PopupReward");
  r.Add<SavedSwitch>("SavedSwitch");
  r.Add<LanguageSwitch>("LanguageSwitch");
  r.Add<TransitionScene>("TransitionScene");
  r.Add<UICoin>("UICoin");
  r.Add<UILevelItem>("UILevelItem");
}
