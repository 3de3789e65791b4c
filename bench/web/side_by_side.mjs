// The core's benchmarks on both builds in one run: the WebAssembly build under node and the
// native build, with the ratio of each, and the sizes of the WebAssembly files.
//   node bench/web/side_by_side.mjs NATIVE_KT_BENCHMARKS WEB_BUILD_DIR
import { execFileSync } from 'node:child_process';
import { readFileSync, existsSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const [nativeProgram, webBuild] = process.argv.slice(2);
if (!nativeProgram || !webBuild) {
  console.error('usage: node bench/web/side_by_side.mjs NATIVE_KT_BENCHMARKS WEB_BUILD_DIR');
  process.exit(2);
}

const run = (program, args) =>
  JSON.parse(execFileSync(program, args, { encoding: 'utf8', maxBuffer: 1 << 26 })).benchmarks;

const web = run('node', [`${webBuild}/bench/kt_core_benchmarks.js`]);
const names = web.map((b) => b.name);
// The best of three repetitions, as the stand-in reports on the WebAssembly side.
const native = run(nativeProgram, [
  `--benchmark_filter=^(${names.join('|')})$`,
  '--benchmark_format=json',
  '--benchmark_repetitions=3',
]).filter((b) => b.run_type !== 'aggregate');

const unitSeconds = { ns: 1e-9, us: 1e-6, ms: 1e-3 };
const seconds = (b) => b.real_time * unitSeconds[b.time_unit];
const show = (s, unit) => (s / unitSeconds[unit]).toPrecision(4) + ' ' + unit;

console.log('benchmark'.padEnd(36) + 'native'.padStart(14) + 'wasm'.padStart(14) + '  ratio');
for (const b of web) {
  const best = Math.min(...native.filter((n) => n.run_name === b.name).map(seconds));
  const ratio = seconds(b) / best;
  console.log(b.name.padEnd(36) + show(best, b.time_unit).padStart(14) +
    show(seconds(b), b.time_unit).padStart(14) + `  ${ratio.toFixed(2)}x`);
}

console.log('\nfile'.padEnd(38) + 'raw KiB'.padStart(10) + 'gzip KiB'.padStart(10));
for (const file of ['keltoticks-script.wasm', 'keltoticks-script.js', 'src/web/keltoticks.wasm',
  'src/web/keltoticks.js']) {
  const path = `${webBuild}/${file}`;
  if (existsSync(path)) {
    const bytes = readFileSync(path);
    const kib = (n) => (n / 1024).toFixed(1);
    console.log(file.padEnd(37) + kib(bytes.length).padStart(10) +
      kib(gzipSync(bytes, { level: 9 }).length).padStart(10));
  }
}
