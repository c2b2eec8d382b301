#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Popups {

// Sizes, colours, texts and object names of the reward reveal and the packs
// popup.
struct ProgressionPopupsStyle {
  // What the squad page listens for to redraw its collection after a reveal.
  static constexpr std::string_view UpdateCollectionEvent = "UpdateCollectionListsVisual";
  static constexpr engine::Color ShadeColor{0, 0, 0, 0.6f};
  static constexpr engine::Color PanelColor{0.13f, 0.16f, 0.22f, 1};
  // The reveal's panel takes the colour of the pack it shows.
  static constexpr engine::Color BluePackColor{0.14f, 0.28f, 0.55f, 1};
  static constexpr engine::Color RedPackColor{0.55f, 0.16f, 0.16f, 1};
  static constexpr engine::Color TitleColor{1, 0.85f, 0.3f, 1};
  static constexpr engine::Color TextColor{1, 1, 1, 1};
  static constexpr engine::Color YesColor{0.2f, 0.62f, 0.3f, 1};
  static constexpr engine::Color NoColor{0.55f, 0.22f, 0.22f, 1};
  static constexpr float TitleFontSize = 48;
  static constexpr float TextFontSize = 34;
  static constexpr float ButtonFontSize = 34;
  static constexpr float RowHeight = 50;
  static constexpr float RowSpacing = 6;
  static constexpr engine::Vector2 ButtonSize{320, 100};
  static constexpr engine::Vector2 RevealPanelSize{900, 1100};
  static constexpr engine::Vector2 PacksPanelSize{900, 900};

  // Object names callers and tests find.
  static constexpr std::string_view PanelName = "Popup";
  static constexpr std::string_view TitleName = "Title";
  static constexpr std::string_view ContentName = "Content";
  static constexpr std::string_view RowName = "Item";
  static constexpr std::string_view NoName = "No";
  static constexpr std::string_view OverlayCloserName = "OverlayCloser";
  static constexpr std::string_view ClosedPackName = "ClosedPack";
  static constexpr std::string_view EffectName = "Effect";
  // The burst's sparks take the rarity colour and run three times their
  // length while the pack shakes; a system tagged NonEffects (the glow)
  // keeps its own colour and length.
  static constexpr std::string_view SparksName = "Sparks";
  static constexpr std::string_view GlowName = "Glow";
  static constexpr std::string_view NonEffectsTag = "NonEffects";
  static constexpr float SparksSeconds = 0.5f;
  static constexpr float BurstStretch = 3;
  // The burst's own picture: a see-through glow that fades once the pack opens.
  static constexpr float BurstGlowAlpha = 0.45f;
  // Between a reveal row's picture and its text.
  static constexpr float RowPictureGap = 8;
  // The reveal's background fades in over its first second; every other fill
  // and the grids' cells over FadeSeconds.
  static constexpr float RevealFadeSeconds = 1;
  static constexpr float FadeSeconds = 0.4f;
  // The revealed card's stars: each flies in over a random length in this
  // range, then swings once.
  static constexpr float StarMinSeconds = 0.4f;
  static constexpr float StarMaxSeconds = 0.9f;
  static constexpr engine::Vector3 StarPulse{0.3f, 0.3f, 0};
  static constexpr float StarPulseSeconds = 0.3f;
  // The city strip's money and fans icons.
  static constexpr engine::Color CityMoneyColor{0.95f, 0.78f, 0.25f, 1};
  static constexpr engine::Color CityFansColor{0.45f, 0.75f, 1.0f, 1};
  static constexpr std::string_view CityName = "City";
  static constexpr std::string_view ButtonLabelName = "Label";
  static constexpr std::string_view FreeTimerName = "FreeTimer";
  static constexpr std::string_view FreeOpenName = "OpenFree";
  static constexpr std::string_view Bundle1Name = "Bundle1";
  static constexpr std::string_view Bundle2Name = "Bundle2";
  // The packs popup's rows "PackRow1" (regular) and "PackRow2" (red), each
  // with its "Pack" button; the video button "OpenVideo".
  static constexpr std::string_view PackRowName = "PackRow";
  static constexpr std::string_view PackButtonName = "Pack";
  static constexpr std::string_view OpenVideoName = "OpenVideo";
  static constexpr std::string_view OpenVideoKey = "jqw.popups.paypacks.video";
  static constexpr std::string_view BluePackInfoKey = "jqw.popups.paypacks.blueinfo";
  static constexpr std::string_view RedPackInfoKey = "jqw.popups.paypacks.redinfo";

  // The ten-pack popup's buttons, each with its "Price" and, for the coin
  // packs, the season holder "Season" with its text "Value".
  static constexpr std::string_view PackBlueName = "PackBlue";
  static constexpr std::string_view PackRedName = "PackRed";
  static constexpr std::string_view PackSeasonName = "PackSeason";
  static constexpr std::string_view SeasonHolderName = "Season";
  static constexpr std::string_view PacksX10TitleKey = "game.popups.packsx10.title";
  static constexpr std::string_view PackBlueKey = "game.popups.packsx10.blue";
  static constexpr std::string_view PackRedKey = "game.popups.packsx10.red";
  static constexpr std::string_view PackSeasonKey = "game.popups.packsx10.season";
  static constexpr std::string_view YesName = "Yes";
  static constexpr std::string_view RewardAdYesKey = "game.main.popup.rewardad.watch";
  static constexpr std::string_view PayName = "Pay";
  static constexpr std::string_view ShowPayName = "ShowPay";
  static constexpr std::string_view PriceName = "Price";
  static constexpr std::string_view TimerName = "Timer";
  // The energy lot rows, "Lot0" onwards, each with its "Buy" button.
  static constexpr std::string_view LotName = "Lot";
  static constexpr std::string_view LotBuyName = "Buy";
  static constexpr int EnergyLotRows = 3;
  static constexpr engine::Vector2 EnergyPanelSize{900, 1000};
  static constexpr engine::Vector2 LotRowSize{800, 110};

  static constexpr std::string_view NoKey = "game.common.closebutton";
  static constexpr std::string_view RestoreEnergyTitleKey = "game.popups.restoreenergy.title";
  static constexpr std::string_view NotEnoughEnergyTitleKey = "game.popups.notenoughenergy.title";
  static constexpr std::string_view PayKey = "game.popups.restoreenergy.pay";
  static constexpr std::string_view ShowPayKey = "game.popups.notenoughenergy.restore";
  static constexpr std::string_view LotBuyKey = "game.popups.restoreenergy.buylot";
  static constexpr std::string_view RevealTitleKey = "jqw.popups.openedpack.title";
  static constexpr std::string_view PacksTitleKey = "jqw.popups.paypacks.title";
  static constexpr std::string_view FreeOpenKey = "jqw.popups.paypacks.openfree";
  static constexpr std::string_view Bundle1Key = "jqw.popups.paypacks.bundle1";
  static constexpr std::string_view Bundle2Key = "jqw.popups.paypacks.bundle2";
  // A row of the reveal per granted record, "{0}" its static id or rarity.
  static constexpr std::string_view PlayerRowKey = "jqw.popups.openedpack.player";
  static constexpr std::string_view TrainerRowKey = "jqw.popups.openedpack.trainer";
  static constexpr std::string_view PresidentRowKey = "jqw.popups.openedpack.president";
  static constexpr std::string_view CardRowKey = "jqw.popups.openedpack.card";
  static constexpr std::string_view EquipmentRowKey = "jqw.popups.openedpack.equipment";
  static constexpr std::string_view ContractRowKey = "jqw.popups.openedpack.contract";

  // The stand-in answer the reveal opens with on its own.
  static constexpr std::string_view RevealFixture = "Packs/BuyRegularPack";
  static constexpr std::string_view TalentsFixture = "Rewards/talents";
};

}  // namespace Tamvire::Game::Popups
