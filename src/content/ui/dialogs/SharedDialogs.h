#pragma once

namespace kf {
class Object;
class WpRecommend2;
} // namespace kf

namespace kf::content {

/// Registers the templates of the shared dialogs and of the upgrade effect. Once for the process.
void addDialogTemplates();
/// The reward, coin, defense, offer and gift dialogs, which every scene carries.
void addSharedDialogs(Object& uiRoot);
/// The card that advertises a gun: the button "WpReco", 150 by 130 units around the middle of `parent`.
WpRecommend2& addOfferCard(Object& parent);

} // namespace kf::content
