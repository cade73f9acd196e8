#pragma once

/// The rule behind every purchase with coins. The caller hands out the items.
namespace kf::Shop {

/// Pays for as many of `count` items as the coins allow and returns how many, with a toast if `bMsg`. When they pay for
/// none, the no-coins dialog opens. What has no price is not sold.
int Buy(int count, int price, bool bMsg);
/// The same with no toast for a purchase, and a toast in place of the dialog.
int Buy2(int count, int price);

/// Brings the coins and supplies on the screen up to date: the menu's bar, or the display of a match.
void refreshDisplay();

} // namespace kf::Shop
