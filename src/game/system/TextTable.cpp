#include <string_view>
#include <utility>

#include "game/system/TextID.h"

// The game's text table, one row per line of text. Full-width spaces are
// written \u3000: garbled speech is a normal sentence with some characters
// blanked out that way, and the direction board is laid out with them.
namespace Define {
namespace {

constexpr std::pair<TextID, std::string_view> kTexts[] = {
    {TextID::None, " "},
    // Ending results: the result picks the solo or repair text by adding 0 or 1 to Solo_End_00_00.
    {TextID::BadEnd_00_00, "バグを残したままあなたがいなくなり\n世界はバグで支配されてしまいました。"},
    {TextID::Solo_End_00_00,
     "おめでとうございます！\n"
     "あなたは全てのバグを直す事ができました。\n"
     "しかし、この物語には二つの結末があるようです。\n"
     "まだ見ていない方は、全ての村人を幸せにする方法を考えて下さい。"},
    {TextID::Repair_End_00_00,
     "おめでとうございます！\n"
     "あなたは全てのバグを直す事ができました。\n"
     "しかし、この物語には二つの結末があるようです。\n"
     "まだ見ていない方は、村人を幸せにせずに残バグ０を目指して下さい。"},
    // Character names.
    {TextID::Npc00_Name, "VUVA"},
    {TextID::Npc01_Name, "BUGY"},
    {TextID::Npc02_Name, "ARIA"},
    {TextID::Npc03_Name, "CAIN"},
    {TextID::Npc04_Name, "JADE"},
    {TextID::Npc05_Name, "NOAH"},
    {TextID::Npc06_Name, "ZECT"},
    {TextID::Npc07_Name, "NAVY"},
    {TextID::Npc08_Name, "GLEN"},
    {TextID::Npc09_Name, "LILY"},
    {TextID::PlayerName, "{0}"},
    // Character dialogue: character, situation, line.
    // VUVA, the village girl
    {TextID::Npc00_s00_00, "言\u3000がう\u3000く話\u3000な\u3000の。\nど\u3000した\u3000い\u3000\u3000？"},
    {TextID::Npc00_s01_00, "あれ…？\n声がちゃんと出る！"},
    {TextID::Npc00_s01_01, "あなたが直してくれたの？\nあなたは誰？"},
    {TextID::Npc00_s01_02, "話せるようになったわ！\nありがとう、{0}！"},
    // BUGY, the bug creature
    {TextID::Npc01_s00_00, "ケケケ…オレ様はBUGY！\nこの世界のバグの親玉だ！"},
    {TextID::Npc01_s00_01, "この世界を丸ごと\nバグで埋めつくしてやる！"},
    {TextID::Npc01_s01_00, "グ…グワアアア！\nオレ様が消えるだと…！？"},
    // ARIA, the mother
    {TextID::Npc02_s00_00, "こ\u3000子に\u3000本を\u3000んであ\u3000たい\nのに言\u3000がお\u3000しく\u3000\u3000たの"},
    {TextID::Npc02_s01_00, "まあ！言葉が\n元に戻ったわ！"},
    {TextID::Npc02_s01_01, "これでまたこの子に\n絵本を読んであげられる。"},
    {TextID::Npc02_s02_00, "ありがとう、{0}"},
    {TextID::Npc02_s02_01, "今夜はこの子と\nゆっくり絵本を読むわ。"},
    // CAIN, her son
    {TextID::Npc03_s00_00, "ママの言葉が\nヘンになっちゃった…"},
    {TextID::Npc03_s01_00, "あっ！お前、バグを\nばらまいてるヤツだろ！"},
    {TextID::Npc03_s02_00, "{0}兄ちゃん！\nママに何をしたんだ！！"},
    {TextID::Npc03_s03_00, "ママを直してくれたんだね！\nうたがってごめんなさい。"},
    // JADE, the old man
    {TextID::Npc04_s00_00, "道しるべが\nタンスになってしもうた…"},
    {TextID::Npc04_s01_00, "これじゃ家への道が\nわからんわい。"},
    {TextID::Npc04_s01_01, "ばあさんが\n待っとるんじゃがのう…"},
    {TextID::Npc04_s02_01, "これで家に帰れるわい！\nあんがとなー{0}"},
    // NOAH, his wife
    {TextID::Npc05_s00_00, "おじいさんが\nまだ帰ってこないの。"},
    {TextID::Npc05_s01_00, "家の扉が消えて\n外に出られないのよ。"},
    {TextID::Npc05_s01_01, "おじいさん、道に\n迷っていないかしら…"},
    {TextID::Npc05_s02_00, "{0}！家の扉を\n消したでしょう！直してよ！"},
    // ZECT, the castle guard
    {TextID::Npc06_s00_00, " "},
    {TextID::Npc06_s01_00, " "},
    {TextID::Npc06_s02_00, "おお、声が戻った！\n礼を言うぞ。"},
    {TextID::Npc06_s02_01, "この先は王宮だ。\n失礼のないようにな。"},
    {TextID::Npc06_s03_00, "妻に手紙を書いたのだが\nちゃんと届いただろうか。"},
    {TextID::Npc06_s03_01, "暗号にしたのは…\nまあ、照れかくしだ。"},
    {TextID::Npc06_s04_00, "王様は妃様のことを\nずっと案じておられる。"},
    // NAVY, the guard's wife
    {TextID::Npc07_s00_00, "夫から手紙が\n届いたの。"},
    {TextID::Npc07_s00_01, "でも、何が書いてあるのか\nさっぱり読めないのよ。"},
    {TextID::Npc07_s00_02, "あなた、この手紙を\n読めるかしら？"},
    {TextID::Npc07_s00_03, "わかったら\n教えてちょうだいね。"},
    {TextID::Npc07_s01_00, "まあ！そんなことが\n書いてあったのね！"},
    {TextID::Npc07_s01_01, "あの人ったら、\n本当に照れ屋なんだから。"},
    // GLEN, the king
    {TextID::Npc08_s00_00, "そなたが、うわさの\nバグをばらまく者か！"},
    {TextID::Npc08_s00_01, "…む、人違いであったか。\nすまぬ。"},
    {TextID::Npc08_s00_02, "妃だけは逃がしたのだが\nいまだ行方が知れぬのだ。"},
    {TextID::Npc08_s01_00, "おお、妃は\n無事であったか！"},
    {TextID::Npc08_s02_00, "礼にこの古文書を\nそなたに授けよう。"},
    // LILY, the queen
    {TextID::Npc09_s00_00, "扉が消えて\n閉じこめられてしまいました。"},
    {TextID::Npc09_s00_01, "どなたか、そこに\nいらっしゃるのですか？"},
    {TextID::Npc09_s01_00, "あなたが扉を\n消したのですか…？"},
    {TextID::Npc09_s01_01, "…いいえ、あなたの目は\nうそをついていませんね。"},
    {TextID::Npc09_s02_00, "感謝します！{0}さん、\nどうか夫の事も助けてください。"},
    // Objects.
    {TextID::Sign00_s00_00, "禁書庫"},
    {TextID::Book00_s00_00, "本に紙が挟まっている"},
    {TextID::Rock00_s00_00, "岩が邪魔で通れない。"},
    {TextID::Chair00_s00_00,
     "\u3000\u3000\u3000\u3000\u3000\u3000↑王宮\u3000\u3000\u3000\u3000\u3000\n"
     "\u3000 ←花畑\u3000\u3000\u3000\u3000\u3000\u3000\u3000森→\u3000"},
    {TextID::Chair01_s00_00, "丸太橋\u3000足元注意"},
    {TextID::Key00_s00_00, "だれか…\nそこにだれかいるのか？"},
    {TextID::Key00_s00_01, "たのむ、\nここから出してくれ！"},
    {TextID::Key01_s00_01, "鍵の番号さえ\nわかれば…"},
    // Console replies.
    {TextID::Mes_No_Command, "今はやめておこう"},
    {TextID::Bad_Console, "特に反応がなかった。"},
    {TextID::Not_Console, "目の前のものには\n効果がないようだ。"},
    // Riddle prompts.
    {TextID::Nazo00_GardWife, "手紙の内容を入力"},
    {TextID::Nazo01_Key, "鍵番号を入力"},
    {TextID::Nazo02_King, "妃の名前を入力"},
    // Scripted event lines.
    {TextID::Event02_00, "あれ…？あなたとは\n前にも会ったような…"},
    {TextID::Event02_01, "…ううん、\nきっと気のせいよね。"},
    // Ending scene lines.
    {TextID::Ending_01_00, "これでまた、絵本を\n読んであげられるわね。"},
    {TextID::Ending_01_01, "絵本もいいけど、ボクは\nママとお話ししたいな！"},
    {TextID::Ending02_00, "ばあさんや、\n今帰ったぞー！"},
    {TextID::Ending03_00, "あなた、手紙ありがとう。\nやっと読めたわ。"},
    {TextID::Ending03_01, "あ、あれは…その…\n口では言えなくてな。"},
    {TextID::Ending03_02, "ふふ。次はちゃんと\n言葉で聞かせてね。"},
    {TextID::Ending04_00, "おお、無事で\nあったか！"},
    {TextID::Ending04_01, "どうして私だけを\n逃がしたのですか！"},
    {TextID::Ending04_02, "そなたを危ない目に\nあわせたくなかったのだ…"},
    {TextID::Ending04_03, "一人で逃げるくらいなら\nおそばにいたかった。"},
    {TextID::Ending04_04, "これからは、ずっと\nあなたのそばにいさせてください。"},
    {TextID::Ending04_05, "…ああ。約束しよう。"},
    {TextID::Ending05_00, "みんな元通りに\nなったのに…どうしてかしら。"},
    {TextID::Ending05_01, "なんだか、とても\nさみしいの。"},
    {TextID::Ending06_00, "ねえ、あなたが消えて\nしまう夢を見たの。"},
    {TextID::Ending06_01, "…ぼくも、\n同じ夢を見たよ。"},
    {TextID::Ending06_02, "夢でよかった…！"},
    {TextID::Ending06_03, "うん。また二人で\nいられてよかった。"},
    {TextID::Ending06_04, "これからも\nよろしくね。"},
    // Title dialogue.
    {TextID::Title_m00_00, "あなたの名前を教えてください。"},
    {TextID::Title_m01_00, "あなたの名前は{0}ですね。"},
    {TextID::Title_m01_01, "どうか私たちの世界を\n救ってください。"},
    {TextID::Title_m01_02, "バグと呼ばれる現象で、世界が\nめちゃくちゃになっています。"},
    {TextID::Title_m01_03, "バグを直して世界を元通りにし\n全ての村人を幸せにしてください。"},
    {TextID::Title_m01_04, "どうかお願いします。"},
};

}  // namespace

std::string_view ToText(TextID id) {
  for (const auto& [textId, text] : kTexts) {
    if (textId == id) return text;
  }
  return {};
}

}  // namespace Define
