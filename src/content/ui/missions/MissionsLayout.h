#pragma once

#include "content/ui/pages/PageParts.h"

namespace kf {
class StoreFps1;
}

/// The builders of the pages of the missions set's store. Each fills `root`.
namespace kf::content::missions {

void fillMissionPage(StoreFps1& store, Object& root);
void fillArmoryPage(StoreFps1& store, Object& root);
void fillCoinPage(StoreFps1& store, Object& root);
void fillRankPage(StoreFps1& store, Object& root);
void fillOptionsPage(StoreFps1& store, Object& root);

} // namespace kf::content::missions
