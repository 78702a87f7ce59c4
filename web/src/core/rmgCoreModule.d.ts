// The shape of the module the binding's build writes (generated/rmg-core.mjs):
// a factory that instantiates the WebAssembly and resolves to the core.
import type { CoreApi } from "./CoreApi";

export default function createCore(options?: Record<string, unknown>): Promise<CoreApi>;
