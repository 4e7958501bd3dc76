#pragma once

// The enumerations of the item table, and the names of the files that have to do with items.

#include <cstdint>

namespace kx {

/// Types 1 to 5 are equipment.
enum ITEMTYPE : int32_t {
    ITEMTYPE_NONE,
    ITEMTYPE_WEP,
    ITEMTYPE_DRESS,
    ITEMTYPE_SHIELD,
    ITEMTYPE_HEAD,
    ITEMTYPE_ACCES,
    ITEMTYPE_ITEM,
    ITEMTYPE_IMPORTANT,
    ITEMTYPE_NUM,
};

enum EQUIPTYPE : int32_t {
    WTYPE_NONE,
    WTYPE_SWORD,
    WTYPE_SPEAR,
    WTYPE_BUMERAN,
    WTYPE_TOMAHOKE,
    WTYPE_CHAIN,
    WTYPE_RAYPIA,
    WTYPE_STICK,
    WTYPE_BOW_BIG,
    WTYPE_BOW_SMALL,
    WTYPE_SHOWTSW,
    WTYPE_WHIPE,
    WTYPE_SICKLE,
    WTYPE_BOWGAN,
    WTYPE_KNOCK,
    ARMTYPE_ARMOR,
    ARMTYPE_DRESS,
    ARMTYPE_MANT,
    SHTYPE_SHIELD,
    HELMTYPE_HELM,
    HELMTYPE_HAT,
    HELMTYPE_ETC,
    ACSTYPE_ACCESORY,
    ITYPE_ITEM_NML,
    ITYPE_ITEM_SEED,
    ITYPE_ITEM_KEY,
    ITYPE_ITEM_RENKIN,
    ITYPE_ITEM_IMPORTANT,
    ITYPE_ITEM_CHEESE,
};

/// Bit n of an item's wear bits stands for character n.
enum EQUIP_ENABLE_CHARA : int32_t { EQUIP_ENABLE_SYU = 1 };

/// Index of an item's parameter values.
enum ITEMVAL : int32_t {
    ITEMVAL_ATK,
    ITEMVAL_DEF,
    ITEMVAL_SPD,
    ITEMVAL_IQ,
    ITEMVAL_STD_NUM,
    ITEMVAL_HPMAX = ITEMVAL_STD_NUM,
    ITEMVAL_MPMAX,
    ITEMVAL_NUM,
};

enum ITEM_EFFECTIVE_TYPE : int32_t {
    ITEM_EFFECTIVE_NONE,
    ITEM_EFFECTIVE_POWER,
    ITEM_EFFECTIVE_SPEED,
    ITEM_EFFECTIVE_STAMINA,
    ITEM_EFFECTIVE_IQ,
    ITEM_EFFECTIVE_ATTACK,
    ITEM_EFFECTIVE_DEFENCE,
    ITEM_EFFECTIVE_LUCK,
    ITEM_EFFECTIVE_MAXHP,
    ITEM_EFFECTIVE_MAXMP,
};

/// The kind of an item's second description line.
enum ITEMSUBCOMMENT_TYPE : int32_t {
    ITEMSUBCOMMENT_TYPE_NONE,
    ITEMSUBCOMMENT_TYPE_ATK,
    ITEMSUBCOMMENT_TYPE_DEF,
    ITEMSUBCOMMENT_TYPE_SPD,
    ITEMSUBCOMMENT_TYPE_IQ,
    ITEMSUBCOMMENT_TYPE_DMY,
    ITEMSUBCOMMENT_TYPE_USEONE,
    ITEMSUBCOMMENT_TYPE_NEED,
    ITEMSUBCOMMENT_TYPE_BTLUSE,
    ITEMSUBCOMMENT_TYPE_RENKIN,
};

/// Sort orders: by name, by kind, by collection number.
enum ITEM_SEIRI : int32_t { ITEM_SEIRI_AIUEO, ITEM_SEIRI_TYPE, ITEM_SEIRI_COLLECT_ID };
enum ITEM_PRICE : int32_t { ITEM_PRICE_BUY, ITEM_PRICE_SELL };
/// The field model and the battle models.
enum ITEM_MD : int32_t { ITEM_MD_NRL, ITEM_MD_BTL };
enum ITEM_TRUSH_TYPE : int32_t { ITEM_TRUSH_ENABLE, ITEM_TRUSH_DISABLE, ITEM_TRUSH_SUTEGATAI };

namespace itemdef {
constexpr int DEF_ITEMLIST_NONE = 0;
constexpr int DEF_ITEMLIST_MAX_NUM = 389;
constexpr int kStartingItem = 343;  // lies in the bag of every new game
constexpr int kIconCount = 384;
}  // namespace itemdef

namespace itemfile {
constexpr const char* kFolder = "bin_ext/";
constexpr const char* ITEM_DATAFILE_NAME = "itemdat2.bin";
constexpr const char* ITEM_NAMEFILE_NAME = "itemstr1.lst";
constexpr const char* kSortFileName = "itemsrt.txt";
constexpr const char* BTLITEM_FILENAME = "btlitem5.bin";
constexpr const char* SHOPLIST_FILEBIN = "shoplist1.bin";
constexpr const char* INNLIST_FILEBIN = "innlist1.bin";
constexpr const char* CASINOLIST_FILEBIN = "casinolist1.bin";
constexpr const char* MEDALLIST_FILEBIN = "medallist1.bin";
constexpr const char* BTLLOADLIST_FILEBIN = "btlload1.bin";
constexpr const char* FUSIONLIST_FILEBIN = "fusionitem1.bin";
}  // namespace itemfile

}  // namespace kx
