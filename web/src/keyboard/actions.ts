// Every action of the page, once: its name, what it does, its keys and what
// runs it. Buttons take their tooltips from here, the key handler its keys,
// and the Keys dialog its list, so the three always agree.
export interface PageAction {
  name: string; // the button's data-action
  description: string;
  keys: string; // "Ctrl+Enter", as shown
  run: (event?: KeyboardEvent | MouseEvent) => void; // the event, for actions that read Shift
  // Where the keys work: everywhere, or not while typing in a text box (the editor included).
  scope?: "page" | "outside-text";
  // Keys only when this says so (Stop only while something runs, so Esc keeps its other uses).
  when?: () => boolean;
}

// Keys the editor and the map handle themselves, listed for the Keys dialog only.
export const OtherKeys: { keys: string; description: string }[] = [
  { keys: "Tab / Shift+Tab", description: "Move to the next or previous control (out of the editor too)" },
  { keys: "Ctrl+Z / Ctrl+Y", description: "Undo / redo in the editor" },
  { keys: "Ctrl+F", description: "Find in the script (F3 or Ctrl+G: next match)" },
  { keys: "Ctrl+Alt+G", description: "Go to line" },
  { keys: "Ctrl+/", description: "Comment or uncomment the line" },
  { keys: "Ctrl+Space", description: "Complete a command keyword" },
  { keys: "Ctrl+.", description: "Apply the quick fix of the problem under the cursor" },
  { keys: "Ctrl+Shift+M", description: "Open the list of problems inside the editor" },
  { keys: "Arrow keys (map)", description: "Scroll the map by a cell; with Shift, by 16 cells" },
  { keys: "+ / − / 0 (map)", description: "Zoom in, zoom out, whole map" },
  { keys: "Ctrl+wheel (map)", description: "Zoom around the pointer; the wheel alone scrolls" },
];
