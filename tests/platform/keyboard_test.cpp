/*
 * Tests how bytes from a terminal become keys and when those keys act, first on KeyDecoder alone
 * and then through whole programs. The decoder tests hand in the times themselves and so need no
 * waiting. The program tests type into a terminal and read the effect on the serial line, where
 * the byte behind hourglass1's count tells which key acted: 04 for F1, 08 for F2 and 8C for F3.
 */
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/key_decoder.h"
#include "tests/rig/visit.h"

namespace vezra::rig {
namespace {

/// Characters as they are, "<F1>", "<break>", and "<>" for any other key.
std::string Names(const std::vector<Key>& keys) {
  std::string names;
  for (const Key& key : keys) {
    if (key.kind == Key::Kind::Character) {
      names += key.character;
    } else if (key.kind == Key::Kind::Function) {
      // Function numbers start at 0, so F1 is held as 0.
      names.append("<F").append(std::to_string(key.function + 1)).append(">");
    } else {
      names += key.kind == Key::Kind::CtrlBreak ? "<break>" : "<>";
    }
  }
  return names;
}

std::string DecodeInPieces(std::string_view bytes, std::size_t piece) {
  KeyDecoder decoder;
  std::string names;
  for (std::size_t start = 0; start < bytes.size(); start += piece) {
    // Each piece carries the same time, so here only the bytes decide where a key ends. Finish
    // then gives up whatever is still incomplete.
    names += Names(decoder.Decode(bytes.substr(start, piece), Instant{}));
  }
  return names + Names(decoder.Finish());
}

TEST(KeyDecoder, KnowsEachTerminalsKeysWholeAndInPieces) {
  // A byte that cannot continue a sequence ends it as one unnamed key and is then decoded afresh:
  // in \033[2\003 the 003 is still delivered, and in \033[1\033OP so is F1. A \r\n counts as one
  // \r, even when split between two calls.
  const std::pair<std::string, const char*> cases[] = {
      // xterm, tmux and screen
      {"\033OP\033OQ\033OR\033OS\033[15~\033[17~", "<F1><F2><F3><F4><F5><F6>"},
      {"\033[18~\033[19~\033[20~\033[21~\033[23~\033[24~", "<F7><F8><F9><F10><F11><F12>"},
      {"\033[1;2P\033[1;5R\033O2Q\033O1;3S\033[20;6~", "<F1><F3><F2><F4><F9>"},
      // The Linux console
      {"\033[[A\033[[B\033[[C\033[[D\033[[E", "<F1><F2><F3><F4><F5>"},
      // rxvt and PuTTY
      {"\033[11~\033[12~\033[13~\033[14~\033OX", "<F1><F2><F3><F4><F9>"},
      {"\033[11^\033[33^\033[23$a\033[24@\033\033[21~\033\033OP", "<F1><F9><F11>a<F12><F10><F1>"},
      // Shift and F3 on one terminal, Shift and F1 on another
      {"\033[25~", "<>"},
      // Other sequences
      {"a\033[Ab\033[3~c\033OHd\033[1;5De\033[Pf\033[?1;2$yg", "a<>b<>c<>d<>e<>f<>g"},
      {"\033xa\033éb\033]11;rgb:0/0/0\033\\c\033]2;title\ad", "<>a<>b<>c<>d"},
      {"a\033[M !!b\033[<0;1;1Mc", "a<>b<>c"},
      {"\033[" + std::string(5000, '1') + "~a", "<>a"},
      // Esc alone, and sequences that are cut off
      {"\033", "<>"},
      {"\033\033\r\033[2\003\033[1\033OP\033[20", "<><>\r<>\003<><F1><>"},
      {"a\rb\nc\r\nd\n\r\r\n", "a\rb\rc\rd\r\r\r"},
      {"é\034\xE9x\xC3", "é<break>\xE9x\xC3"},
  };
  for (const auto& [bytes, names] : cases) {
    EXPECT_EQ(DecodeInPieces(bytes, bytes.size()), names);
    EXPECT_EQ(DecodeInPieces(bytes, 1), names);
  }
}

TEST(KeyDecoder, WaitsForTheRestOfAKeyFromItsBeginning) {
  struct Case {
    std::vector<std::string_view> pieces;  ///< One every 100 ms, the first at 0.
    std::chrono::milliseconds over_at;
  };
  // A lone Esc is over after 200 ms and a longer sequence after 500 ms, counted from the key's
  // first byte and not its latest. In the case with ~\033[2 the second key begins in the third
  // piece, at 200 ms, so it is over at 700 ms.
  const Case cases[] = {
      {{"\033"}, 200ms},
      {{"\033\033"}, 200ms},
      {{"\033", "\033"}, 300ms},
      {{"\033", "[", "2", "0"}, 500ms},
      {{"\033\033", "O"}, 500ms},
      {{"\033O", "0", "1", "3"}, 500ms},
      {{"\033]", "0", "1", "3"}, 500ms},
      // Each key has its own wait.
      {{"a", "\033["}, 600ms},
      {{"\033[2", "0", "~\033[2", "1"}, 700ms},
      {{"\033]", "0", "\033", "O"}, 700ms},
  };
  for (const Case& test : cases) {
    KeyDecoder decoder;
    Instant now;
    for (const std::string_view piece : test.pieces) {
      decoder.Decode(piece, now);
      now += 100ms;
    }
    EXPECT_EQ(decoder.KeyIsOverAt(), Instant(test.over_at)) << testing::PrintToString(test.pieces);
    decoder.Finish();
    // With nothing pending there is no deadline left to wake up for.
    EXPECT_EQ(decoder.KeyIsOverAt(), NEVER);
  }
}

/// The demo's first frame waits for CTS, so none of its keys is on yet.
class PressBeforeItsKeyIsOn : public Visit {
 protected:
  void SetUp() override {
    demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
    // CTS must be down before the answer is typed, or the frame would leave at once. F1 then comes
    // inside the answer and F2 behind it, and the refusal shows that the program is held at its
    // frame.
    uart.inputs = TIOCM_DSR;
    demo.Type("1\033OP\r\033OQ");
    AwaitRefusal();
  }

  void LetTheFrameGo() {
    uart.inputs = TIOCM_DSR | TIOCM_CTS;
    EXPECT_EQ(line.Await(5), "11 00 05 31 00");
  }

  // The next five bytes must be those of F3. An earlier press that acted late would put its own
  // frame in front, or leave bytes for the last check.
  void ExpectOnlyANewPressToAct() {
    demo.Press(F3);
    EXPECT_EQ(line.Await(5), "11 00 05 31 8C");
    demo.Press(F10);
    EXPECT_EQ(demo.AwaitExit(), 0);
    EXPECT_EQ(line.Rest(), "");
  }

  // Declared before demo, so the modem lines are there when the program starts.
  Uart& uart = PlugInUart();
  Program demo = Start("hourglass1");
};

TEST_F(PressBeforeItsKeyIsOn, NeverActs) {
  demo.Press(F4);
  LetTheFrameGo();
  ExpectOnlyANewPressToAct();
}

TEST_F(PressBeforeItsKeyIsOn, NeverActsFromBehindAFlood) {
  demo.Type(std::string(6000, 'x') + "\033OS");
  LetTheFrameGo();
  demo.AwaitScreenEnd("EXIT PROGRAM \n");
  // Once the program sleeps behind its menu it has read the flood, so the F3 that follows is
  // pressed with the keys on.
  demo.AwaitState("sleeping");
  ExpectOnlyANewPressToAct();
}

TEST_F(PressBeforeItsKeyIsOn, NeverActsThoughTheKeyMenuWasHeldUp) {
  // With output stopped, the program blocks while writing its menu. The frame has gone by then,
  // but F4 still comes before the keys are on.
  demo.SetOutputFlow(TCOOFF);
  LetTheFrameGo();
  demo.AwaitState("sleeping");
  demo.Press(F4);
  demo.SetOutputFlow(TCOON);
  demo.AwaitScreen("EXIT PROGRAM");
  ExpectOnlyANewPressToAct();
}

using Keyboard = Visit;

TEST_F(Keyboard, TypingGetsThroughAfterASequenceThatNeverEnds) {
  Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.Type("\033[");
  // The first digits may be swallowed as part of the open sequence, so each try types another.
  // They come every 100 ms, so a wait counted from the latest byte would never run out.
  const auto digit_is_echoed = [&] {
    demo.Type("7");
    std::this_thread::sleep_for(100ms);
    return demo.ScreenText().ends_with('7');
  };
  Await(digit_is_echoed, [] { return "a digit to get through"; });
}

TEST_F(Keyboard, SequenceIsNotCutBecauseItsRestWasReadLate) {
  Program demo = Start("hourglass1");
  demo.AwaitScreenEnd(COUNT_DOWN_PROMPT);
  demo.Type("1\033[2");
  demo.AwaitScreenEnd("    1");
  // The program is stopped in the middle of \033[24~, which is F12, until more than the 500 ms
  // have passed. The rest is waiting by then and must be read before the sequence is given up, or
  // 4~ would end up in the answer.
  demo.Signal(SIGSTOP);
  demo.AwaitState("stopped");
  demo.Type("4~5\r");
  std::this_thread::sleep_for(600ms);  // Longer than a sequence may take.
  demo.Signal(SIGCONT);
  EXPECT_EQ(line.Await(6), "11 00 05 31 35 00");
}

TEST_F(Keyboard, FunctionKeyThatArrivesInPiecesActs) {
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  demo.Type("\033O");
  std::this_thread::sleep_for(50ms);
  demo.Type("R");
  EXPECT_EQ(line.Await(5), "11 00 05 31 8C");
}

TEST_F(Keyboard, PipedAnswersBehindATrappedKeyAreAllKept) {
  Require(mkfifo((folder / "keys").c_str(), S_IRUSR | S_IWUSR) == 0, "mkfifo");
  Program pilot = Start("pilot < keys > output");
  // Opening a FIFO for writing blocks until it has a reader, so pilot has to be started first.
  std::ofstream keys(folder / "keys");
  keys << "3\n2\n1\n" << std::flush;
  line.Await(5);
  // Ten thousand bytes of answers lie behind F9, which is \033[20~, and pilot has to get through
  // them to reach the 9 that ends it.
  keys << "\033[20~3\n" + Repeated("6\n", 5000) + "9\n";
  keys.close();
  EXPECT_EQ(pilot.AwaitExit(), 0);
  EXPECT_EQ(line.Rest(), "00 00 11 03 04 31 34 30 35 30 39 00 0D");
}

TEST_F(Keyboard, PressesThatArriveTogetherCountInKeyOrderAndADoublePressActsTwice) {
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  // F1 starts first, so F3 acts inside it.
  demo.Press({F3, F1});
  EXPECT_EQ(line.Await(10), "11 00 05 31 8C 11 00 05 31 04");
  demo.Press({F2, F2});
  EXPECT_EQ(line.Await(10), "11 00 05 31 08 11 00 05 31 08");
  // With typing between them they keep their order, so F5 does not cut F1 short.
  demo.Type("\033[15~2\033OP\r");
  EXPECT_EQ(line.Await(10), "11 00 05 31 04 11 00 05 32 00");
}

TEST_F(Keyboard, FloodNeitherGrowsMemoryNorBlocksATrappedKey) {
  Program demo = Start("hourglass1", "1\r");
  line.Await(5);
  const auto flood_and_press = [&](std::size_t keys) {
    demo.Type(std::string(keys, 'x'));
    demo.Press(F3);
    EXPECT_EQ(line.Await(5), "11 00 05 31 8C");
    return demo.Kilobytes("RssAnon");
  };
  // The first flood lets buffers grow to their working size. The second is twenty times as long:
  // kept at even one byte a key, it would add about 977 kB, well over the 512 allowed.
  const long before = flood_and_press(50'000);
  const long after = flood_and_press(1'000'000);
  if (MEMORY_CAN_BE_MEASURED) {
    EXPECT_LT(after - before, 512);
  }
}

}  // namespace
}  // namespace vezra::rig
