// The pass's design as the program hands it to the page (the "design" part of passDesign's JSON),
// for the tests that feed the page's modules in node: the worked example's results as the program
// prints them, with `changes` over them and the drive given or not.
export const WORKED_EXAMPLE_RESULTS = {
  SECTOR_ZUID: "69.43", SECTOR_NOORD: "128.06", SECTOR_AANDRIJFARM: "153.91", SECT_DEEL: "16.24",
  KOORDE_NOORD: "85.23", KOORDE_ZUID: "58.78", AANDRIJFARM_MINUUT: "0.00", D: "38.00",
};

export const design = (changes = {}, drive = false) => ({
  STAPPEN_MOTOR: drive,
  figures: Object.entries({ ...WORKED_EXAMPLE_RESULTS, ...changes }).map(([name, text]) => ({ name, role: "result", text })),
});
