// Files the page hands to the browser as downloads, and the names they get from a design's name.

const DEFAULT_NAME = "ontwerp";
const NAME_LENGTH = 40;

// A download's name from a design's name: its letters, digits, blanks, "-" and "_", at most 40
// of them, or "ontwerp", then `ending`; so that no name can reach outside the download's folder
// or mean anything to a system.
export function downloadName(name, ending) {
  const kept = Array.from(String(name || "").normalize("NFC")).filter((c) => /[\p{L}\p{Nd} _-]/u.test(c));
  const cut = kept.join("").trim();
  return (Array.from(cut).slice(0, NAME_LENGTH).join("").trim() || DEFAULT_NAME) + ending;
}

// `blob` handed to the browser as a download named `name`.
export function download(name, blob) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
}
