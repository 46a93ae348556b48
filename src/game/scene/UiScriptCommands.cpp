/*
 * Parses script lines that press, check and list screen UI objects by name, and turns each into an
 * action that the script run calls frame by frame. Parsing checks the words and prepares texts and
 * patterns, so a malformed line is reported before its action runs. The actions look objects up in
 * the current scene when they run, report problems through the context's Fail, and return Next
 * when done. Only the button press spans several frames: it returns Continue twice and carries its
 * state between the calls.
 */
#include "game/scene/UiScriptCommands.h"

#include <fmt/format.h>

#include <memory>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WeakRef.h"
#include "engine/input/script/ScriptCommands.h"
#include "engine/render/Button.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderMetrics.h"
#include "engine/render/UiEvent.h"
#include "engine/render/UiGraphic.h"
#include "engine/render/UiSystem.h"
#include "engine/render/UiText.h"
#include "game/ui/kit/UiNames.h"

namespace App::scripts::System {
namespace {

using engine::ScriptAction;
using engine::ScriptArgs;
using engine::ScriptContext;
using engine::ScriptStatus;

// Asked anew at each lookup, so an action sees the scene loaded when it runs, not the one present
// when the script was parsed.
const engine::Scene& CurrentScene() { return engine::SceneManager::Current().scene(); }

// The shown object named `name`, or a failure saying why there is none.
engine::GameObject* ShownObject(ScriptContext& ctx, std::string_view command, const std::string& name) {
  engine::GameObject* object = UI::FindUiObject(CurrentScene(), name);
  if (object == nullptr) {
    ctx.Fail(fmt::format("{}: the scene has no object named \"{}\"", command, name));
  } else if (!object->activeInHierarchy()) {
    ctx.Fail(fmt::format("{}: \"{}\" is not shown", command, name));
    return nullptr;
  }
  // Null here as well when the lookup found nothing. Callers need only test for null and must not
  // report again, since the failure is already recorded.
  return object;
}

// An object counts as within itself, and a null object is within nothing.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object != nullptr; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// Why a pointer at the button's centre would not reach it, or "" when it would.
std::string WhyNotPressable(const engine::GameObject& object, const engine::Button& button, engine::Vec2 centre) {
  if (!button.acceptsClicks()) return "takes no press now (greyed out or switched off)";
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (ui == nullptr) return "cannot be reached: the program runs no screen UI";
  const engine::UiGraphic* top = ui->Raycast(centre);
  if (top == nullptr) return "cannot be hit: nothing at its centre takes pointers";
  // The topmost graphic may be a child of the button, such as its label, so being inside the
  // button's subtree is enough. Anything else on top would take the pointer instead.
  if (!IsWithin(&top->gameObject(), object)) return fmt::format("is covered by \"{}\"", top->gameObject().name());
  return "";
}

// Scripts give points as on a 1920x1080 screenshot, y down; the canvas has y up.
engine::Vec2 ScriptPoint(engine::Vec2 canvas) { return {canvas.x, engine::kCanvasHeight - canvas.y}; }

// A click at the centre of a shown button, as `click` makes it: down in the
// first frame, up in the second. The third frame checks that it landed.
ScriptAction ParsePressUi(const ScriptArgs& args) {
  args.ExpectWords(1);
  // The state shared by the three frames. It sits behind a shared_ptr so that copies of the action
  // work on the same press. The clicked flag has a shared_ptr of its own because the listener
  // holds it too and may outlive the action.
  struct Press {
    engine::WeakRef<engine::Button> button;
    engine::UiEvent<>::ListenerId listener = 0;
    engine::Vec2 at;
    std::shared_ptr<bool> clicked = std::make_shared<bool>(false);
  };
  return [name = args.word(0), press = std::make_shared<Press>()](ScriptContext& ctx) {
    if (ctx.frame() == 0) {
      engine::GameObject* object = ShownObject(ctx, "press-ui", name);
      if (object == nullptr) return ScriptStatus::Next;
      engine::Button* button = object->GetComponent<engine::Button>();
      if (button == nullptr) {
        ctx.Fail(fmt::format("press-ui: \"{}\" is not a button", name));
        return ScriptStatus::Next;
      }
      // The middle of the frame: x 100 with width 50 gives 125.
      const engine::Rect rect = engine::RectTransform::FrameOf(*object).rect;
      const engine::Vec2 centre{rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f};
      if (const std::string why = WhyNotPressable(*object, *button, centre); !why.empty()) {
        ctx.Fail(fmt::format("press-ui: \"{}\" {}", name, why));
        return ScriptStatus::Next;
      }
      *press->clicked = false;
      // Held weakly, because the click may destroy the button before the third frame.
      press->button = engine::WeakRef<engine::Button>(button, button->lifeWatch());
      // Added only after the checks above have passed, so the early returns leave no listener
      // behind, and before the mouse input, so the click cannot be missed.
      press->listener = button->onClick().AddListener([clicked = press->clicked] { *clicked = true; });
      press->at = ctx.CanvasToWindow(ScriptPoint(centre));
      ctx.input().InjectMouseMove(press->at);
      ctx.input().InjectMouseButton(true, press->at);
      return ScriptStatus::Continue;
    }
    if (ctx.frame() == 1) {
      // Released where it was pressed, even if the button has moved since.
      ctx.input().InjectMouseButton(false, press->at);
      return ScriptStatus::Continue;
    }
    // If the button is gone there is nothing to remove the listener from, and the flag still tells
    // whether the click landed.
    if (engine::Button* button = press->button.get()) button->onClick().RemoveListener(press->listener);
    if (!*press->clicked) ctx.Fail(fmt::format("press-ui: \"{}\" did not take the click", name));
    return ScriptStatus::Next;
  };
}

// TEXT is the rest of the line after NAME, spaces included.
std::string TextAfterName(const ScriptArgs& args) {
  if (args.size() < 2) {
    args.Fail(fmt::format("{} needs a name and a text, got {} word{} (usage: {})", args.command(), args.size(),
                          args.size() == 1 ? "" : "s", args.usage()));
  }
  // The name is cut off by its length: from "Title  Good day" this leaves "  Good day", then "Good
  // day" once trimmed. Trimming comes before unescaping so that a line break written as \n at
  // either end is not exposed to the trim.
  std::string_view rest = args.rest();
  rest.remove_prefix(args.word(0).size());
  return UnescapeScriptText(engine::Trim(rest));
}

// Newlines as "\n", so a failure reads on one line.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      // Doubled so that a real backslash followed by n differs from a line break, and so that
      // UnescapeScriptText turns the result back into the same text.
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

// The shown text NAME, or null once the run failed for want of it.
const engine::UiText* ShownText(ScriptContext& ctx, std::string_view command, const std::string& name) {
  const engine::GameObject* object = ShownObject(ctx, command, name);
  if (object == nullptr) return nullptr;
  const engine::UiText* text = object->GetComponent<engine::UiText>();
  if (text == nullptr) ctx.Fail(fmt::format("{}: \"{}\" is not a text", command, name));
  return text;
}

ScriptAction ParseExpectText(const ScriptArgs& args) {
  const std::string expected = TextAfterName(args);
  return [name = args.word(0), expected](ScriptContext& ctx) {
    const engine::UiText* text = ShownText(ctx, "expect-text", name);
    // The whole text must be equal, case and blanks included. A null text has already been
    // reported.
    if (text != nullptr && text->text() != expected) {
      ctx.Fail(
          fmt::format("expect-text: \"{}\" shows \"{}\", not \"{}\"", name, Escaped(text->text()), Escaped(expected)));
    }
    return ScriptStatus::Next;
  };
}

// For texts the run cannot know to the letter, such as a time played.
ScriptAction ParseExpectTextLike(const ScriptArgs& args) {
  // Unescaping happens before the regex sees the pattern: \d passes unchanged, \n becomes a real
  // line break, and matching one literal backslash takes four in the script.
  const std::string pattern = TextAfterName(args);
  std::regex compiled;
  try {
    // Compiled once while parsing, so a bad pattern is reported with the script line.
    compiled = std::regex(pattern, std::regex::ECMAScript);
  } catch (const std::regex_error& error) {
    args.Fail(fmt::format("expect-text-like: \"{}\" is no pattern: {}", Escaped(pattern), error.what()));
  }
  return [name = args.word(0), pattern, compiled](ScriptContext& ctx) {
    const engine::UiText* text = ShownText(ctx, "expect-text-like", name);
    // The pattern must cover the whole text: \d+:\d\d accepts "12:34" but not "Time 12:34".
    if (text != nullptr && !std::regex_match(text->text(), compiled)) {
      ctx.Fail(fmt::format("expect-text-like: \"{}\" shows \"{}\", not what \"{}\" describes", name,
                           Escaped(text->text()), Escaped(pattern)));
    }
    return ScriptStatus::Next;
  };
}

ScriptAction ParseExpectWindow(const ScriptArgs& args) {
  args.ExpectWords(2);
  const std::string& state = args.word(1);
  if (state != "open" && state != "closed") {
    args.Fail(fmt::format("expect-window: \"{}\" is neither open nor closed (usage: {})", state, args.usage()));
  }
  return [name = args.word(0), expectOpen = state == "open"](ScriptContext& ctx) {
    // Looked up directly rather than through ShownObject, since a hidden object is a valid answer
    // here. A name that does not exist fails even when closed is expected.
    const engine::GameObject* object = UI::FindUiObject(CurrentScene(), name);
    if (object == nullptr) {
      ctx.Fail(fmt::format("expect-window: the scene has no object named \"{}\"", name));
      return ScriptStatus::Next;
    }
    const bool open = object->activeInHierarchy();
    if (open != expectOpen) {
      ctx.Fail(fmt::format("expect-window: \"{}\" is {}, not {}", name, open ? "open" : "closed",
                           expectOpen ? "open" : "closed"));
    }
    return ScriptStatus::Next;
  };
}

ScriptAction ParseListUi(const ScriptArgs& args) {
  args.ExpectWords(0);
  return [](ScriptContext&) {
    for (const UI::UiName& entry : UI::CollectUiNames(CurrentScene())) {
      engine::Log::Infof("[UI] {}", UI::FormatUiName(entry));
    }
    return ScriptStatus::Next;
  };
}

}  // namespace

std::string UnescapeScriptText(std::string_view written) {
  std::string out;
  out.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    // A backslash at the very end has no partner; the zero stands in for one, and the backslash is
    // kept as written.
    const char next = i + 1 < written.size() ? written[i + 1] : '\0';
    if (written[i] == '\\' && (next == 'n' || next == '\\')) {
      out += next == 'n' ? '\n' : '\\';
      // Skips the second character of the pair, so it cannot begin another: \\n gives a backslash
      // and the letter n, not a line break.
      ++i;
    } else {
      out += written[i];
    }
  }
  return out;
}

// The failure messages above repeat most of these names as literals, so renaming a command means
// changing both places.
void RegisterUiScriptCommands(engine::ScriptCommands& commands) {
  commands.Register("press-ui", "press-ui NAME", ParsePressUi);
  commands.Register("expect-text", "expect-text NAME TEXT", ParseExpectText);
  commands.Register("expect-text-like", "expect-text-like NAME PATTERN", ParseExpectTextLike);
  commands.Register("expect-window", "expect-window NAME open|closed", ParseExpectWindow);
  commands.Register("list-ui", "list-ui", ParseListUi);
}

}  // namespace App::scripts::System
