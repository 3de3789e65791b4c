// The core's benchmarks on both builds in one run: the WebAssembly build under node and the
// native build, with the ratio of each, and the sizes of the WebAssembly files.
//   node bench/web/side_by_side.mjs [--rounds N] [--before NATIVE_KT_BENCHMARKS WEB_BUILD_DIR]
//        NATIVE_KT_BENCHMARKS WEB_BUILD_DIR
// Each round times every build once; a figure is the median of the rounds. With --before, the
// builds of another version are timed in the same rounds, in turn with these, so that a busy
// machine slows both alike.
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const usage = () => {
  console.error('usage: node bench/web/side_by_side.mjs [--rounds N] ' +
    '[--before NATIVE_KT_BENCHMARKS WEB_BUILD_DIR] NATIVE_KT_BENCHMARKS WEB_BUILD_DIR');
  process.exit(2);
};

const args = process.argv.slice(2);
let rounds = 1;
let before = null;
for (;;) {
  if (args[0] === '--rounds') {
    rounds = Number(args[1]);
    if (!Number.isInteger(rounds) || rounds < 1) usage();
    args.splice(0, 2);
  } else if (args[0] === '--before') {
    if (args.length < 3) usage();
    before = { nativeProgram: args[1], webBuild: args[2] };
    args.splice(0, 3);
  } else {
    break;
  }
}
if (args.length !== 2) usage();
const current = { nativeProgram: args[0], webBuild: args[1] };
const versions = before ? [before, current] : [current];

const run = (program, programArgs) =>
  JSON.parse(execFileSync(program, programArgs, { encoding: 'utf8', maxBuffer: 1 << 26 }))
    .benchmarks;

const unitSeconds = { ns: 1e-9, us: 1e-6, ms: 1e-3 };
const seconds = (b) => b.real_time * unitSeconds[b.time_unit];

// One timing of a version: per benchmark its WebAssembly and native seconds.
const timeVersion = ({ nativeProgram, webBuild }) => {
  const web = run('node', [`${webBuild}/bench/kt_core_benchmarks.js`]);
  // The best of three repetitions, as the stand-in reports on the WebAssembly side.
  const native = run(nativeProgram, [
    `--benchmark_filter=^(${web.map((b) => b.name).join('|')})$`,
    '--benchmark_format=json',
    '--benchmark_repetitions=3',
  ]).filter((b) => b.run_type !== 'aggregate');
  return web.map((b) => ({
    name: b.name,
    unit: b.time_unit,
    wasm: seconds(b),
    native: Math.min(...native.filter((n) => n.run_name === b.name).map(seconds)),
  }));
};

const timings = versions.map(() => []);
for (let round = 0; round < rounds; ++round) {
  // Every other round starts with the other version.
  const order = round % 2 === 0 ? versions.keys() : [...versions.keys()].reverse();
  for (const v of order) {
    timings[v].push(timeVersion(versions[v]));
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
// Per benchmark of a version: the median times and their ratio.
const figures = (runs) =>
  runs[0].map((b, i) => {
    const native = median(runs.map((r) => r[i].native));
    const wasm = median(runs.map((r) => r[i].wasm));
    return { name: b.name, unit: b.unit, native, wasm, ratio: wasm / native };
  });
const show = (s, unit) => (s / unitSeconds[unit]).toPrecision(4) + ' ' + unit;

const now = figures(timings[timings.length - 1]);
const earlier = before ? figures(timings[0]) : null;
const roundsNote = rounds > 1 ? ` (medians of ${rounds} rounds)` : '';
console.log('benchmark'.padEnd(36) + 'native'.padStart(14) + 'wasm'.padStart(14) + '  ratio' +
  (earlier ? '  before: native, wasm, ratio' : '') + roundsNote);
now.forEach((b) => {
  const was = earlier?.find((t) => t.name === b.name);
  console.log(b.name.padEnd(36) + show(b.native, b.unit).padStart(14) +
    show(b.wasm, b.unit).padStart(14) + `  ${b.ratio.toFixed(2)}x` +
    (was ? `  ${show(was.native, b.unit)}, ${show(was.wasm, b.unit)}, ${was.ratio.toFixed(2)}x`
      : ''));
});

console.log('\nfile'.padEnd(38) + 'raw KiB'.padStart(10) + 'gzip KiB'.padStart(10));
for (const file of ['keltoticks-script.wasm', 'keltoticks-script.js', 'src/web/keltoticks.wasm',
  'src/web/keltoticks.js']) {
  const path = `${current.webBuild}/${file}`;
  if (existsSync(path)) {
    const bytes = readFileSync(path);
    const kib = (n) => (n / 1024).toFixed(1);
    console.log(file.padEnd(37) + kib(bytes.length).padStart(10) +
      kib(gzipSync(bytes, { level: 9 }).length).padStart(10));
  }
}
