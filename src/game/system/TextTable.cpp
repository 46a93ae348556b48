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
    {TextID::Npc00_s01_00, "あれ…？\u3000声が\u3000でる…！"},
    {TextID::Npc00_s01_01, "ねえ、あなた\u3000だあれ？\nこの村では\u3000見ない\u3000顔ね。"},
    {TextID::Npc00_s01_02, "話せるようになったわ！\nありがとう、{0}！"},
    // BUGY, the bug creature
    {TextID::Npc01_s00_00, "ケケケ…\u3000オレさまは\u3000BUGY。"},
    {TextID::Npc01_s00_01, "この世界を\u3000バグで\nうめつくして\u3000やるのさ！"},
    {TextID::Npc01_s01_00, "ギ…ギギャアアア…！\nまだ…\u3000バグは\u3000のこって\u3000いるぞ…"},
    // ARIA, the mother
    {TextID::Npc02_s00_00, "こ\u3000子に\u3000本を\u3000んであ\u3000たい\nのに言\u3000がお\u3000しく\u3000\u3000たの"},
    {TextID::Npc02_s01_00, "まあ！\u3000言葉が\u3000もどったわ。\nありがとう。"},
    {TextID::Npc02_s01_01, "お礼に\u3000この絵本の\n1ページを\u3000あげるわね。"},
    {TextID::Npc02_s02_00, "ありがとう、{0}"},
    {TextID::Npc02_s02_01, "森の木が\u3000歩きまわるなんて\nまるで\u3000絵本の\u3000お話ね。"},
    // CAIN, her son
    {TextID::Npc03_s00_00, "ママが\u3000ヘンな\u3000しゃべりかたに\nなっちゃったんだ…。"},
    {TextID::Npc03_s01_00, "ママを\u3000なおしてくれて\u3000ありがとう！\nうたがって\u3000ごめんね。"},
    {TextID::Npc03_s02_00, "{0}兄ちゃん！\nママに何をしたんだ！！"},
    {TextID::Npc03_s03_00, "これ、ぼくが\u3000かいた\u3000絵。\n村の\u3000北の\u3000道が\u3000こわれてるんだ。"},
    // JADE, the old man
    {TextID::Npc04_s00_00, "道しるべが\u3000タンスに\nなってしもうた…。"},
    {TextID::Npc04_s01_00, "これでは\u3000村への\u3000帰り道が\nわからんわい。"},
    {TextID::Npc04_s01_01, "そうじゃ、道しるべの\n直しかたを\u3000書いた\u3000紙が\u3000ある。"},
    {TextID::Npc04_s02_01, "これで家に帰れるわい！\nあんがとなー{0}"},
    // NOAH, his wife
    {TextID::Npc05_s00_00, "扉の\u3000直しかたなら\nこの\u3000メモに\u3000書いて\u3000あるわ。"},
    {TextID::Npc05_s01_00, "扉が\u3000もどったわ！"},
    {TextID::Npc05_s01_01,
     "うたがって\u3000ごめんなさいね。\nあなたに\u3000そっくりな子が\n扉を\u3000消していったのよ。"},
    {TextID::Npc05_s02_00, "{0}！家の扉を\n消したでしょう！直してよ！"},
    // ZECT, the castle guard
    {TextID::Npc06_s00_00, " "},
    {TextID::Npc06_s01_00, " "},
    {TextID::Npc06_s02_00, "おお…\u3000声が\u3000出る！\n礼を\u3000言うぞ、旅の者。"},
    {TextID::Npc06_s02_01,
     "だが\u3000城への\u3000階段が\u3000消えてな。\n階段は\u3000STEP…\u3000どうにか\nならんものか。"},
    {TextID::Npc06_s03_00, "階段が\u3000もどった！\nさあ、通るが\u3000よい。"},
    {TextID::Npc06_s03_01, "そうだ、村の\u3000妻に\u3000手紙を\n書いたのだが…\u3000読めたかな。"},
    {TextID::Npc06_s04_00, "手紙は\u3000たぬきの\u3000暗号さ。\n妻には\u3000ないしょだぞ。"},
    // NAVY, the guard's wife
    {TextID::Npc07_s00_00, "夫の\u3000ZECTから\u3000手紙が\nとどいたの。"},
    {TextID::Npc07_s00_01, "でも\u3000へんな\u3000字ばかりで\nちっとも\u3000読めないのよ。"},
    {TextID::Npc07_s00_02, "あなた、読めるかしら？"},
    {TextID::Npc07_s00_03, "手紙には\u3000なんて\n書いて\u3000あるの？"},
    {TextID::Npc07_s01_00, "まあ…\u3000あいしてる、ですって！"},
    {TextID::Npc07_s01_01, "ありがとう、{0}。\nあの人ったら\u3000てれやさんね。"},
    // GLEN, the king
    {TextID::Npc08_s00_00, "おお…\u3000旅の者か。\nバグの怪物が\u3000城を\u3000おそったのだ。"},
    {TextID::Npc08_s00_01,
     "わしは\u3000妃を\u3000地下牢へ\u3000にがした。\nじゃが…\u3000妃の\u3000名前が\nどうしても\u3000思い出せん…。"},
    {TextID::Npc08_s00_02, "この\u3000古文書を\u3000持っていけ。\n怪物を\u3000消す\u3000言葉が\u3000書いてある。"},
    {TextID::Npc08_s01_00, "妃が\u3000牢から\u3000出られたと？\n…して、妃の\u3000名前は\n何と\u3000いったかの？"},
    {TextID::Npc08_s02_00, "そうじゃ、LILYじゃ！\n思い出したぞ！\u3000ありがとう。"},
    // LILY, the queen
    {TextID::Npc09_s00_00, "わたしは\u3000この国の\u3000妃です。\n王さまが\u3000ここへ\u3000にがして\nくれたの。"},
    {TextID::Npc09_s00_01, "…王さまは\u3000ひとりで\nのこったの。\u3000ぶじかしら。"},
    {TextID::Npc09_s01_00, "ああ、やっと\u3000出られたわ！"},
    {TextID::Npc09_s01_01, "王さまの\u3000そばに\nもどれて\u3000うれしいわ。"},
    {TextID::Npc09_s02_00, "感謝します！{0}さん、\nどうか夫の事も助けてください。"},
    // Objects.
    {TextID::Sign00_s00_00, "禁書庫"},
    {TextID::Book00_s00_00, "本に紙が挟まっている"},
    {TextID::Rock00_s00_00, "岩が邪魔で通れない。"},
    {TextID::Chair00_s00_00,
     "\u3000\u3000\u3000\u3000\u3000\u3000↑王宮\u3000\u3000\u3000\u3000\u3000\n"
     "\u3000 ←花畑\u3000\u3000\u3000\u3000\u3000\u3000\u3000森→\u3000"},
    {TextID::Chair01_s00_00, "丸太橋\u3000足元注意"},
    {TextID::Key00_s00_00, "だれか…！\u3000ここから\u3000出して…！"},
    {TextID::Key00_s00_01, "扉が\u3000消えて\u3000しまったの…！"},
    {TextID::Key01_s00_01, "扉には\u30004けたの\u3000番号錠が\nかかっている。"},
    // Console replies.
    {TextID::Mes_No_Command, "今はやめておこう"},
    {TextID::Bad_Console, "特に反応がなかった。"},
    {TextID::Not_Console, "目の前のものには\n効果がないようだ。"},
    // Riddle prompts.
    {TextID::Nazo00_GardWife, "手紙の内容を入力"},
    {TextID::Nazo01_Key, "鍵番号を入力"},
    {TextID::Nazo02_King, "妃の名前を入力"},
    // Scripted event lines.
    {TextID::Event02_00, "{0}、さっきは\u3000ありがとう。"},
    {TextID::Event02_01, "なんだか\u3000あなたとは…\n前にも\u3000会った\u3000気がするの。"},
    // Ending scene lines.
    {TextID::Ending_01_00, "また\u3000絵本を\u3000読んで\u3000あげられるわ。"},
    {TextID::Ending_01_01, "絵本より\u3000ママと\u3000おはなし\u3000したいな。"},
    {TextID::Ending02_00, "ただいま、NOAH！\n道しるべの\u3000おかげで\u3000帰れたわい。"},
    {TextID::Ending03_00, "あの手紙…\u3000たぬきの\n暗号だったのね。"},
    {TextID::Ending03_01, "口で\u3000言うのは\nてれくさくてな。"},
    {TextID::Ending03_02, "わたしも\u3000あいしてるわ。"},
    {TextID::Ending04_00, "LILY！\u3000ぶじで\u3000よかった…！"},
    {TextID::Ending04_01, "よかった、じゃ\u3000ありません！"},
    {TextID::Ending04_02, "す、すまぬ…\u3000そなたを\n守りたくて\u3000にがしたのだ。"},
    {TextID::Ending04_03, "わたしだけ\u3000にがすなんて\nひどいわ。"},
    {TextID::Ending04_04, "これからは\u3000ずっと\nあなたの\u3000そばに\u3000いさせて。"},
    {TextID::Ending04_05, "…うむ。\u3000約束しよう。"},
    {TextID::Ending05_00, "みんな\u3000しあわせに\u3000なったのに…\nどうしてかな。"},
    {TextID::Ending05_01, "なんだか\u3000とても\u3000さみしいの。"},
    {TextID::Ending06_00, "ねえ、あなたが\u3000消えちゃう\n夢を\u3000見たの。"},
    {TextID::Ending06_01, "ぼくも\u3000同じ\u3000夢を\u3000見たよ。"},
    {TextID::Ending06_02, "ふふっ、へんなの。"},
    {TextID::Ending06_03, "でも\u3000よかった。"},
    {TextID::Ending06_04, "また\u3000ふたりに\u3000なれたね。"},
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
