/*
 * Holds the download screen's texts as six tables compiled into the program, one per language, so
 * they can be shown before any other text data is loaded. GetMsgText asks for the language on
 * every call, picks the table and takes the entry whose position is the message's enum value. The
 * views it returns point at string literals, which live as long as the program, so a caller may
 * keep them.
 */
#include "app/download/download_ui_data.hpp"

#include "text/lang/lang_func.hpp"

namespace kx::DownloadUIData {
namespace {

using Table = std::array<std::u16string_view, 14>;

// The order must follow eMES_TABLE_INDEX: CONFIRM_RETRY is 4, so the fifth string is the retry
// question. Adjacent literals without a comma join into one entry, as the two halves of the second
// text do. A comma lost between two entries would merge them, move the later ones up a place and
// leave the last one empty, and it would still compile.
constexpr Table msgEnglish = {
    u"Checking data...\n\nPlease wait.",
    u"Data necessary to run the application\nwill be downloaded.\n\nAround 1.7 GB of free space is required.\n\nA "
    u"Wi-Fi connection is strongly recommended\nfor this download.\n\nBegin download?",
    u"Downloading data...\n\nPlease wait.",
    u"Data downloaded successfully.",
    u"Download failed.\n\nRetry?",
    u"Unable to connect to the\nnetwork. Please check your\nsignal and try again.\n\nRetry?",
    u"Insufficient free space.\n\n\nAround 1.7 GB of space\nis required.",
    u"No internal storage or\nSD card detected.\n\nPlease check your settings\nand try again.",
    u"Unable to write data to SD card.\nPlease check your SD card settings.\n\nClosing application...",
    u"Insufficient free space.\n\n\nAround 1.7 GB of space\nis required.",
    u"Yes",
    u"No",
    u"OK",
    u"Now Loading…",
};

// The second text is split inside a word: "Wi-" and "Fi" join into "Wi-Fi", so neither half may
// gain a space. This table also serves languages without one of their own.
constexpr Table msgJapanese = {
    u"データを確認中です。\n\n少々お待ちください。",
    u"アプリの実行に必要なデータを\nダウンロードします。\n\n約1.7GBの空きが必要です。\n\nWi-"
    u"Fiでの接続をおすすめします。\n\n開始しますか？",
    u"データを受信中です。\n\n少々お待ちください。",
    u"データを受信しました。",
    u"受信できませんでした。\n\nやり直しますか？",
    u"ネットワークにつながりません。\n通信状態を確かめてください。\n\nやり直しますか？",
    u"空きが足りません。\n\n\n約1.7GBが必要です。",
    u"内部ストレージもSDカードも\n見つかりません。\n\n設定を確かめて\nやり直してください。",
    u"SDカードに書き込めません。\n設定を確かめてください。\n\nアプリを終了します。",
    u"空きが足りません。\n\n\n約1.7GBが必要です。",
    u"はい",
    u"いいえ",
    u"OK",
    u"Now Loading…",
};

// The needed space is written out in entries 1, 6 and 9 of each table, so a new size means
// changing three strings in all six.
constexpr Table msgFrench = {
    u"Vérification des données...\n\nVeuillez patienter.",
    u"Les données nécessaires à l'application\nvont être téléchargées.\n\nIl faut environ 1,7 Go d'espace "
    u"libre.\n\nUne connexion Wi-Fi est\nvivement conseillée.\n\nCommencer ?",
    u"Téléchargement des données...\n\nVeuillez patienter.",
    u"Les données ont été téléchargées.",
    u"Le téléchargement a échoué.\n\nRéessayer ?",
    u"Connexion au réseau impossible.\nVérifiez votre signal.\n\nRéessayer ?",
    u"Espace libre insuffisant.\n\n\nIl faut environ 1,7 Go.",
    u"Ni stockage interne ni\ncarte SD n'ont été trouvés.\n\nVérifiez vos réglages,\npuis réessayez.",
    u"Écriture sur la carte SD impossible.\nVérifiez ses réglages.\n\nFermeture de l'application...",
    u"Espace libre insuffisant.\n\n\nIl faut environ 1,7 Go.",
    u"Oui",
    u"Non",
    u"OK",
    u"Chargement en cours...",
};

constexpr Table msgSimplifiedChinese = {
    u"正在检查数据……\n\n请稍候。",
    u"即将下载运行应用所需的数据。\n\n需要约1.7GB的可用空间。\n\n强烈建议使用Wi-Fi连接。\n\n是否开始下载？",
    u"正在下载数据……\n\n请稍候。",
    u"数据下载完成。",
    u"下载失败。\n\n是否重试？",
    u"无法连接网络。\n请检查信号。\n\n是否重试？",
    u"可用空间不足。\n\n\n需要约1.7GB的空间。",
    u"未找到内部存储或SD卡。\n\n请检查设置后重试。",
    u"无法写入SD卡。\n请检查SD卡的设置。\n\n应用即将关闭。",
    u"可用空间不足。\n\n\n需要约1.7GB的空间。",
    u"是",
    u"否",
    u"OK",
    u"Now Loading…",
};

constexpr Table msgTraditionalChinese = {
    u"正在檢查資料……\n\n請稍候。",
    u"即將下載執行應用所需的資料。\n\n需要約1.7GB的可用空間。\n\n強烈建議使用Wi-Fi連線。\n\n是否開始下載？",
    u"正在下載資料……\n\n請稍候。",
    u"資料下載完成。",
    u"下載失敗。\n\n是否重試？",
    u"無法連上網路。\n請檢查訊號。\n\n是否重試？",
    u"可用空間不足。\n\n\n需要約1.7GB的空間。",
    u"找不到內部儲存空間或SD卡。\n\n請檢查設定後重試。",
    u"無法寫入SD卡。\n請檢查SD卡的設定。\n\n應用即將關閉。",
    u"可用空間不足。\n\n\n需要約1.7GB的空間。",
    u"是",
    u"否",
    u"OK",
    u"Now Loading…",
};

// Lines are broken by hand with \n, so a longer translation needs its breaks placed anew.
constexpr Table msgKorean = {
    u"데이터를 확인하고 있습니다.\n\n잠시 기다려 주세요.",
    u"앱 실행에 필요한 데이터를\n내려받습니다.\n\n약 1.7GB의 여유 공간이 필요합니다.\n\nWi-Fi 연결을 "
    u"권장합니다.\n\n시작할까요?",
    u"데이터를 내려받고 있습니다.\n\n잠시 기다려 주세요.",
    u"데이터를 내려받았습니다.",
    u"내려받지 못했습니다.\n\n다시 시도할까요?",
    u"네트워크에 연결할 수 없습니다.\n신호를 확인해 주세요.\n\n다시 시도할까요?",
    u"여유 공간이 부족합니다.\n\n\n약 1.7GB가 필요합니다.",
    u"내부 저장소나 SD 카드를\n찾을 수 없습니다.\n\n설정을 확인한 뒤\n다시 시도해 주세요.",
    u"SD 카드에 쓸 수 없습니다.\n설정을 확인해 주세요.\n\n앱을 종료합니다.",
    u"여유 공간이 부족합니다.\n\n\n약 1.7GB가 필요합니다.",
    u"예",
    u"아니요",
    u"OK",
    u"Now Loading…",
};

// The tables have static storage, so returning a reference is sound.
const Table& CurrentTable() {
    switch (lang_func::GetLanguageCode()) {
        case LANG_USA: return msgEnglish;
        case LANG_FRA: return msgFrench;
        // All tables share one type, so the compiler would not notice if the two Chinese cases
        // were swapped.
        case LANG_KAN: return msgSimplifiedChinese;
        case LANG_HAN: return msgTraditionalChinese;
        case LANG_KOR: return msgKorean;
        default: return msgJapanese;
    }
}

}  // namespace

std::u16string_view GetMsgText(eMES_TABLE_INDEX index) { return engine::At(CurrentTable(), index); }

}  // namespace kx::DownloadUIData
