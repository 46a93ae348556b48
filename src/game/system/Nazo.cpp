#include "game/system/Nazo.h"

namespace App::scripts::UI {
namespace {

using Brindle::Utility::EnumName;
using Nazo = NazoUIManager::Nazo;

constexpr EnumName<Nazo> kNazoNames[] = {
    {Nazo::None, "None"},
    {Nazo::Nazo1_AddTalk, "Nazo1_AddTalk"},
    {Nazo::Nazo2_DelRock, "Nazo2_DelRock"},
    {Nazo::Nazo3_ChgSign, "Nazo3_ChgSign"},
    {Nazo::Nazo4_ChgRoad, "Nazo4_ChgRoad"},
    {Nazo::Nazo5_StpTree, "Nazo5_StpTree"},
    {Nazo::Nazo6_MovTree, "Nazo6_MovTree"},
    {Nazo::Nazo7_AddDoor, "Nazo7_AddDoor"},
    {Nazo::Nazo8_BookShelf, "Nazo8_BookShelf"},
    {Nazo::Nazo9_OldPaper, "Nazo9_OldPaper"},
    {Nazo::Nazo10_Mail, "Nazo10_Mail"},
    {Nazo::Nazo11_BookShelf2, "Nazo11_BookShelf2"},
};

}  // namespace

std::span<const EnumName<Nazo>> EnumNames(Nazo) { return kNazoNames; }

}  // namespace App::scripts::UI
