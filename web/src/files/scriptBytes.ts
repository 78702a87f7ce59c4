// Script files are bytes, one character per byte, as the generator reads
// them: at most the first 10000 bytes, cut at the first 0 byte. Saving writes
// the interpreter's line ends, and a character no byte can hold as '?', which
// is also what the generator would read for it.
import type { CoreApi } from "../core/CoreApi";

export const ScriptByteLimit = 10000;
const Unstorable = 0x3f; // '?'

export interface ScriptFileText {
  text: string;
  cutAtLimit: boolean; // the file had more than ScriptByteLimit bytes before any 0 byte
}

// `bytes` may hold one byte past the limit, to tell a longer file from one of exactly the limit.
export function scriptTextOf(bytes: Uint8Array): ScriptFileText {
  const zero = bytes.indexOf(0);
  const end = Math.min(zero < 0 ? bytes.length : zero, ScriptByteLimit);
  let text = "";
  for (let index = 0; index < end; ++index) text += String.fromCharCode(bytes[index]);
  const endsWithinLimit = zero >= 0 && zero <= ScriptByteLimit;
  return { text, cutAtLimit: !endsWithinLimit && bytes.length > ScriptByteLimit };
}

export function scriptBytesOf(core: CoreApi, editorText: string): Uint8Array {
  const text = core.withScriptLineEnds(editorText);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; ++index) {
    const code = text.charCodeAt(index);
    bytes[index] = code < 256 ? code : Unstorable;
  }
  return bytes;
}
