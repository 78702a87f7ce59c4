// Files dropped anywhere on the page open, the editor included: a drop is
// never taken as text to paste.
export function openDroppedFiles(cover: HTMLElement, open: (files: File[]) => void): void {
  let depth = 0; // dragenter and dragleave come for every element crossed
  const carriesFiles = (event: DragEvent) => event.dataTransfer?.types.includes("Files") ?? false;
  window.addEventListener(
    "dragenter",
    (event) => {
      if (!carriesFiles(event)) return;
      ++depth;
      cover.hidden = false;
    },
    { capture: true },
  );
  window.addEventListener(
    "dragleave",
    (event) => {
      if (!carriesFiles(event)) return;
      if (--depth <= 0) {
        depth = 0;
        cover.hidden = true;
      }
    },
    { capture: true },
  );
  window.addEventListener(
    "dragover",
    (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      event.stopPropagation();
      event.dataTransfer!.dropEffect = "copy";
    },
    { capture: true },
  );
  window.addEventListener(
    "drop",
    (event) => {
      if (!carriesFiles(event)) return;
      event.preventDefault();
      event.stopPropagation();
      depth = 0;
      cover.hidden = true;
      open([...event.dataTransfer!.files]);
    },
    { capture: true },
  );
}
