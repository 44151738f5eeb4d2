// The program's WebAssembly where the page carries it inside itself (the one file): its base64
// text, decoded and compiled once as the page starts, so that the compile runs beside the
// building of the form and the terminal; each run is then an instance of that one module (the
// program's instantiateWasm). Where the page has no such text (served, with sectorplan.wasm
// beside it), the program fetches its own and this gives nothing.
const ID = "sectorplan-wasm";

// The browser's own decoder where it has one; else atob, a byte a character.
function decode(text) {
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export function activate({ document }) {
  const data = document.getElementById(ID);
  const compiled = data ? WebAssembly.compile(decode(data.textContent.trim())) : null;
  // The text is not needed again: the page lets it go.
  if (data) data.remove();
  return {
    // The program's options for one run.
    options() {
      if (!compiled) return {};
      return {
        instantiateWasm(imports, received) {
          compiled.then((module) => WebAssembly.instantiate(module, imports)
            .then((instance) => received(instance, module)));
          return {};
        },
      };
    },
    dispose() {},
  };
}
