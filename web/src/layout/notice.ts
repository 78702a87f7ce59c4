// One line at the top of the page for what the designer must be told (a file
// that cannot be opened, a download made, a link copied); it stays until the
// next message or until closed, so nothing is missed.
import { byId } from "./elements";

export class Notice {
  private readonly box = byId("notice", HTMLDivElement);
  private readonly text = byId("noticeText", HTMLSpanElement);

  constructor() {
    byId("noticeClose", HTMLButtonElement).addEventListener("click", () => this.clear());
  }

  show(message: string, kind: "info" | "problem" = "info"): void {
    this.text.textContent = message;
    this.box.dataset.kind = kind;
    this.box.hidden = false;
  }

  clear(): void {
    this.box.hidden = true;
    this.text.textContent = "";
  }
}
