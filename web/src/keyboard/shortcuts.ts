// Binds the actions' keys on the whole page. Keys are read before the editor
// sees them, so Ctrl+Enter generates rather than splitting the line.
import type { PageAction } from "./actions";

interface KeyCombination {
  control: boolean;
  alt: boolean;
  shift: boolean;
  key: string; // as KeyboardEvent.key or .code names it, lower case
}

function parse(keys: string): KeyCombination {
  const parts = keys.split("+");
  // "Alt++" ends in an empty part for the plus key itself.
  const key = parts[parts.length - 1] === "" ? "+" : parts[parts.length - 1];
  const modifiers = new Set(parts.slice(0, -1).map((part) => part.toLowerCase()));
  return {
    control: modifiers.has("ctrl"),
    alt: modifiers.has("alt"),
    shift: modifiers.has("shift"),
    key: key.toLowerCase(),
  };
}

// Alt and Shift change event.key on some layouts ("Alt+N" gives "ñ" on a Mac), so letters and digits go by their code.
function keyMatches(event: KeyboardEvent, key: string): boolean {
  if (/^[a-z]$/.test(key)) return event.code === `Key${key.toUpperCase()}`;
  if (/^[0-9]$/.test(key)) return event.code === `Digit${key}`;
  if (key === "−" || key === "-") return event.code === "Minus" || event.key === "-";
  if (key === "=") return event.code === "Equal";
  return event.key.toLowerCase() === key;
}

function matches(event: KeyboardEvent, combination: KeyCombination): boolean {
  return (
    (event.ctrlKey || event.metaKey) === combination.control &&
    event.altKey === combination.alt &&
    event.shiftKey === combination.shift &&
    keyMatches(event, combination.key)
  );
}

function typingInText(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return (
    target.isContentEditable ||
    target instanceof HTMLTextAreaElement ||
    (target instanceof HTMLInputElement && !["checkbox", "button"].includes(target.type))
  );
}

export function bindShortcuts(actions: readonly PageAction[]): void {
  const bound = actions.map((action) => ({ action, combinations: action.keys.split(" / ").map(parse) }));
  window.addEventListener(
    "keydown",
    (event) => {
      if (event.repeat && event.key === "Enter") return;
      for (const { action, combinations } of bound) {
        if (!combinations.some((combination) => matches(event, combination))) continue;
        if (action.when && !action.when()) continue;
        if (action.scope === "outside-text" && typingInText(event.target)) continue;
        event.preventDefault();
        event.stopPropagation();
        action.run(event);
        return;
      }
    },
    { capture: true },
  );
}

// Each control named by an action says what it does and its keys; a button also runs it.
export function labelButtons(actions: readonly PageAction[]): void {
  for (const action of actions)
    for (const button of document.querySelectorAll<HTMLElement>(`[data-action="${action.name}"]`)) {
      button.title = `${action.description} (${action.keys})`;
      button.setAttribute("aria-keyshortcuts", action.keys.split(" / ").join(" ").replace(/Ctrl/g, "Control"));
      if (button instanceof HTMLButtonElement && !button.getAttribute("role"))
        button.addEventListener("click", (event) => action.run(event));
    }
}
