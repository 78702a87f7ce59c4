// The page's elements, found once by id; a missing one is a fault of the page itself.
export function byId<T extends HTMLElement>(id: string, kind: { new (): T }): T {
  const element = document.getElementById(id);
  if (!(element instanceof kind)) throw new Error(`the page has no ${kind.name} #${id}`);
  return element;
}

export function actionButton(name: string): HTMLButtonElement {
  const button = document.querySelector(`button[data-action="${name}"]`);
  if (!(button instanceof HTMLButtonElement)) throw new Error(`the page has no button for ${name}`);
  return button;
}
