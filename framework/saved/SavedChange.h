#pragma once
// SavedChange: saved values that change together, reaching the disk whole or
// not at all (the coins of a purchase with the level they bought, the coins
// of a won fight with the level it completes).
//
//     {
//         SavedChange change;
//         ZanPlayerData::UseMoney(cost);
//         monster.LevelUp();
//     }   // both keys are written here
//
// While a change is open, every write of a saved value goes to memory only:
// readers (of any object of the key) and the written object's observers see
// it at once. When the outermost open change ends, every key it touched is
// written: first one small intent record (SavedValue<>::IntentFileName in
// the folder, written atomically) that holds all their texts, then each
// key's file, then the record is removed. A process killed before the
// record is complete leaves the old values; one killed after it has the
// next start finish the writing before any key is read. A write that fails
// (a full disk) keeps the values in memory as any failed write does, and
// the record, so nothing of the change is lost or half kept.
//
// Changes nest: only the outermost one writes. Main thread only.
class SavedChange {
public:
    SavedChange();
    ~SavedChange();
    SavedChange(const SavedChange&) = delete;
    SavedChange& operator=(const SavedChange&) = delete;
};
