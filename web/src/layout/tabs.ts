// The panels under the editor (problems, run log, seed test) as tabs; arrow
// keys move between tabs, as the ARIA tab pattern has it.
export class Tabs {
  private readonly tabs: HTMLButtonElement[];

  constructor(list: HTMLElement) {
    this.tabs = [...list.querySelectorAll<HTMLButtonElement>('[role="tab"]')];
    this.tabs.forEach((tab, index) => {
      tab.addEventListener("click", () => this.select(tab.id));
      tab.addEventListener("keydown", (event) => {
        const step = event.key === "ArrowRight" ? 1 : event.key === "ArrowLeft" ? -1 : 0;
        if (!step) return;
        const next = this.tabs[(index + step + this.tabs.length) % this.tabs.length];
        this.select(next.id);
        next.focus();
      });
    });
    this.select(this.tabs.find((tab) => tab.getAttribute("aria-selected") === "true")?.id ?? this.tabs[0].id);
  }

  select(tabId: string): void {
    for (const tab of this.tabs) {
      const selected = tab.id === tabId;
      tab.setAttribute("aria-selected", String(selected));
      tab.tabIndex = selected ? 0 : -1;
      document.getElementById(tab.getAttribute("aria-controls")!)!.hidden = !selected;
    }
  }
}
