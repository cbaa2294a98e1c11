#pragma once

#include "save/save_image.h"

#include <QStringList>

// What differs between two images, in the player's words (field_words.h), one line per field:
// "セーブデータ1 / 1人目 レベル: 5 → 77", "セーブデータ1 / 所持金: 1530 → 9999999", "セーブデータ1 /
// プレイ時間: 1:12 → 2:12", "セーブデータ1 / 大事なもの 落星のかけら: なし → あり". Fields come from the one
// field table (the comparison `aldervale-srm diff` makes); bytes of a slot that belong to no field follow as
// offset ranges, a slot that became or stopped being a save as such. Checksums are not compared: a save
// writes them.
QStringList describeChanges(const save::SaveImage &from, const save::SaveImage &to);
