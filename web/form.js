// The design as a form beside the terminal: the program's questions in its dialogue's order, each
// field named after the design record's field, with its label in the page's language, the
// program's own question, its unit and what it measures. The form forgives (a comma or a point,
// inches, threads per inch, a southern latitude as N or Z) and is exact towards the program: what
// it hands on is the text a user would type there, digits, one sign, one point and an exponent
// with Enter, j or n, and nothing while a field is wrong.
import { decimalText, inchesToCm, pitchFromTpi, readDecimal } from "./decimal.js";

// The worked example, which a first visit opens with.
const FIELDS = [
  { name: "HOOGTE_RBOX", question: "geef de hoogte van het zwaartepunt vanaf het platvorm", unit: "length", example: "60" },
  { name: "DIKTE_PLATVORM", question: "geef de dikte van het platvorm", unit: "length", example: "2" },
  { name: "HOOGTE_PLATVORM", question: "geef de hoogte van de onderkant van het platvorm tot de bodem", unit: "length", example: "10" },
  { name: "ALTITUDE", question: "geef de hoek van de geografische breedte in graden", unit: "degrees", example: "52" },
  { name: "LENGTE_AANDRIJFARM", question: "geef de lengte van de aandrijfarm", unit: "length", example: "20" },
  { name: "BREEDTE_PLATVORM", question: "geef de Noord_Zuid afmeting van het platvorm", unit: "length", example: "60" },
  { name: "UITSTEEK", question: "geef het aantal cm dat het platvorm buiten de sectors uitsteekt", unit: "length", example: "5" },
  { name: "SPOED", question: "geef de spoed van het draadeind in mm", unit: "pitch", example: "1.25", drive: true },
  { name: "MOTOR_MINUUT", question: "geef aantal toeren per minuut van de motor", unit: "rpm", example: "60", drive: true },
  { name: "PRIM_AS", question: "geef de doorsnee in mm of het aantal tandjes van de primaire as", unit: "primary", example: "10", drive: true },
];
const NAME = /^[\p{L}\p{N} _-]{0,40}$/u;
// The form's choices as a design outside it names them (a link, the browser's storage, a design
// file): each a name, the radio buttons' own name and its values, the first the worked example's.
const CHOICES = [
  { key: "EENHEID", radio: "unit", values: ["cm", "inch"] },
  { key: "HALFROND", radio: "hemisphere", values: ["N", "Z"] },
  { key: "SPOED_IN", radio: "pitch", values: ["mm", "tpi"] },
];
const DRIVE = { key: "AANDRIJVING", values: ["j", "n"] };

// The worked example as a design's names and values, in the order a design is written out: the
// name, the unit, the fields in the dialogue's order with the hemisphere after the latitude, the
// drive switch, and the drive's fields with the pitch's unit after the pitch.
export const WORKED_EXAMPLE = Object.freeze(Object.fromEntries([
  ["Naam", ""], ["EENHEID", "cm"],
  ...FIELDS.filter((field) => !field.drive).flatMap((field) =>
    [[field.name, field.example], ...(field.name === "ALTITUDE" ? [["HALFROND", "N"]] : [])]),
  [DRIVE.key, "j"],
  ...FIELDS.filter((field) => field.drive).flatMap((field) =>
    [[field.name, field.example], ...(field.name === "SPOED" ? [["SPOED_IN", "mm"]] : [])]),
]));

// Checks a design given as names and values (every name of WORKED_EXAMPLE; the drive's fields may
// be left out without the drive), as typed in the form or read from a link, the storage or a
// file: { design, problems }, the design as changed() hears it, or null with each wrong name's
// sentence in problems.
export function check(values, texts) {
  const problems = {};
  if (!NAME.test(values.Naam)) problems.Naam = texts.badName;
  for (const { key, values: allowed } of [...CHOICES, DRIVE]) {
    if (!allowed.includes(values[key])) problems[key] = texts.badChoice(allowed);
  }
  const inch = values.EENHEID === "inch", tpi = values.SPOED_IN === "tpi", drive = values[DRIVE.key] === "j";
  const numbers = {};
  for (const field of FIELDS) {
    if (field.drive && !drive) continue;
    let number = readDecimal(values[field.name] ?? ""), problem = number ? null : texts.badNumber;
    if (number && field.unit === "length" && inch) number = inchesToCm(number);
    if (number && field.unit === "degrees") number = { ...number, sign: 1 };
    if (number && field.unit === "pitch" && tpi) {
      number = pitchFromTpi(number);
      if (!number) problem = texts.badTpi;
    }
    if (problem) problems[field.name] = problem;
    else numbers[field.name] = decimalText(number);
  }
  if (Object.keys(problems).length > 0) return { design: null, problems };
  const geometry = FIELDS.filter((field) => !field.drive).map((field) => numbers[field.name] + "\r").join("");
  const driveAnswers = drive ? "j" + FIELDS.filter((field) => field.drive).map((field) => numbers[field.name] + "\r").join("") : "n";
  // What is kept of it: every name but the drive's fields without the drive.
  const kept = Object.fromEntries(Object.keys(WORKED_EXAMPLE).filter((key) => drive || !FIELDS.some((field) => field.drive && field.name === key))
    .map((key) => [key, values[key]]));
  return {
    design: {
      name: values.Naam.trim(), values: numbers, inch, south: values.HALFROND === "Z", drive, kept,
      // No report file (the results have its lines), then the side view.
      typed: geometry + driveAnswers + "nj",
    },
    problems,
  };
}
// How long the form waits after a change before it starts a run.
const PAUSE_MS = 300;

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

// A choice of two, as radio buttons in a fieldset: `values` [[value, text], ...], the first chosen.
function choice(name, legend, values) {
  const fieldset = element("fieldset", { className: "choice" }, [element("legend", { textContent: legend })]);
  for (const [value, text] of values) {
    const input = element("input", { type: "radio", name, value, checked: value === values[0][0] });
    fieldset.append(element("label", {}, [input, " " + text]));
  }
  return fieldset;
}

// Builds the form into `section` in the page's `texts`; `changed(design)` hears each change that
// leaves every field valid, after the pause, with the design's answers (design.typed is the whole
// dialogue's text); `waiting()` hears every change until then, `invalid()` each that leaves a
// field wrong; `byHand()` is the button that gives the terminal to the user.
export function activate({ section, texts, changed, waiting, invalid, byHand }) {
  const form = element("form", { id: "design-form", noValidate: true });
  form.addEventListener("submit", (event) => event.preventDefault());
  const name = element("input", { name: "Naam", id: "field-Naam", maxLength: 40, autocomplete: "off" });
  const nameProblem = element("p", { className: "problem", id: "problem-Naam", hidden: true });
  const rows = [element("div", { className: "field" }, [
    element("label", { htmlFor: name.id, textContent: texts.name }), name,
    element("p", { className: "about", id: "about-Naam", textContent: texts.nameAbout }), nameProblem])];
  name.setAttribute("aria-describedby", "about-Naam");
  const units = choice("unit", texts.units, [["cm", texts.cm], ["inch", texts.inch]]);
  rows.push(units);

  form.append(...rows);
  const inputs = {}, problems = {}, unitTexts = [];
  let pitchUnitText = null;
  const drive = element("input", { type: "checkbox", id: "with-drive", name: "met-aandrijving", checked: true });
  const driveFields = element("div", { id: "drive-fields" });
  const hemisphere = choice("hemisphere", texts.hemisphere, [["N", texts.north], ["Z", texts.south]]);
  const pitchUnit = choice("pitch", texts.pitchIn, [["mm", texts.mm], ["tpi", texts.tpi]]);
  for (const field of FIELDS) {
    const [label, about] = texts.fields[field.name];
    const input = element("input", { name: field.name, id: "field-" + field.name, value: field.example, autocomplete: "off" });
    input.setAttribute("inputmode", "decimal");
    const problem = element("p", { className: "problem", id: "problem-" + field.name, hidden: true });
    const unit = element("span", { className: "unit" });
    if (field.unit === "length") unitTexts.push(unit);
    else unit.textContent = field.unit === "pitch" ? texts.mm : texts.unitOf[field.unit];
    const question = element("p", { className: "question", lang: "nl", textContent: field.question });
    const aboutText = element("p", { className: "about", id: "about-" + field.name, textContent: about });
    input.setAttribute("aria-describedby", aboutText.id);
    const row = element("div", { className: "field" }, [
      element("label", { htmlFor: input.id, textContent: label }), question,
      element("span", { className: "entry" }, [input, unit]), aboutText, problem]);
    if (field.name === "ALTITUDE") row.append(hemisphere);
    if (field.name === "SPOED") row.append(pitchUnit);
    (field.drive ? driveFields : form).append(row);
    inputs[field.name] = input;
    problems[field.name] = problem;
    if (field.unit === "pitch") pitchUnitText = unit;
  }
  const driveSwitch = element("label", { className: "switch" }, [drive, " " + texts.drive]);
  form.append(driveSwitch, driveFields);
  const said = element("p", { id: "form-status", role: "status" });
  const handButton = element("button", { type: "button", id: "by-hand", textContent: texts.byHand });
  handButton.addEventListener("click", byHand);
  form.append(said, handButton);
  section.replaceChildren(element("h2", { id: "design-heading", textContent: texts.form }), element("p", { className: "about", textContent: texts.formHelp }), form);

  const chosen = (fieldset) => fieldset.querySelector("input:checked").value;
  const radios = { unit: units, hemisphere, pitch: pitchUnit };
  const showUnits = () => {
    for (const unit of unitTexts) unit.textContent = chosen(units) === "inch" ? texts.inch : texts.cm;
    pitchUnitText.textContent = chosen(pitchUnit) === "tpi" ? texts.tpi : texts.mm;
    driveFields.hidden = !drive.checked;
  };

  function mark(input, problem, sentence) {
    problem.hidden = !sentence;
    problem.textContent = sentence || "";
    if (sentence) {
      input.setAttribute("aria-invalid", "true");
      input.setAttribute("aria-describedby", `${problem.id} about-${input.name}`);
    } else {
      input.removeAttribute("aria-invalid");
      input.setAttribute("aria-describedby", `about-${input.name}`);
    }
  }

  // The form's values as a design's names and values (see WORKED_EXAMPLE).
  function values() {
    const given = { Naam: name.value, [DRIVE.key]: drive.checked ? "j" : "n" };
    for (const { key, radio } of CHOICES) given[key] = chosen(radios[radio]);
    for (const field of FIELDS) given[field.name] = inputs[field.name].value;
    return given;
  }

  // The design the fields hold, or null where one is wrong (each wrong one marked).
  function read() {
    const { design, problems: wrong } = check(values(), texts);
    mark(name, nameProblem, wrong.Naam);
    for (const field of FIELDS) mark(inputs[field.name], problems[field.name], wrong[field.name]);
    return design;
  }

  // A negative latitude is a southern one: Z, and the magnitude stays in the field.
  function southward() {
    const latitude = inputs.ALTITUDE;
    if (/^\s*-/.test(latitude.value)) {
      latitude.value = latitude.value.replace(/^\s*-\s*/, "");
      hemisphere.querySelector('input[value="Z"]').checked = true;
    }
  }

  let timer = 0;
  const listeners = new Set();
  function onChange() {
    southward();
    showUnits();
    clearTimeout(timer);
    waiting();
    const design = read();
    if (!design) {
      said.textContent = texts.formWaits;
      invalid();
      return;
    }
    timer = setTimeout(() => {
      said.textContent = texts.formRun;
      for (const listener of listeners) listener(design.kept);
      changed(design);
    }, PAUSE_MS);
  }
  // Text, radio buttons and the switch all tell a change by "input".
  form.addEventListener("input", onChange);
  showUnits();

  return {
    // The design as the form holds it now, or null.
    design: read,
    // The form's values as names and values, checked or not.
    values,
    // Puts a design's `given` values into the form, the worked example's where one is left out,
    // as a change of the form (a run after the pause) unless `quietly`; false, and the form as it
    // was, where they do not pass the form's check.
    set(given, { quietly = false } = {}) {
      const all = { ...WORKED_EXAMPLE, ...given };
      if (!check(all, texts).design) return false;
      name.value = all.Naam;
      drive.checked = all[DRIVE.key] === "j";
      for (const { key, radio } of CHOICES) {
        for (const button of radios[radio].querySelectorAll("input")) button.checked = button.value === all[key];
      }
      for (const field of FIELDS) inputs[field.name].value = all[field.name];
      southward();
      showUnits();
      if (quietly) read();
      else onChange();
      return true;
    },
    // `listener(kept)` hears each change that leaves every field valid, as it starts a run, with
    // the design's names and values; the function returned stops that.
    hear(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    dispose() {
      clearTimeout(timer);
      listeners.clear();
      form.removeEventListener("input", onChange);
      section.replaceChildren();
    },
  };
}
