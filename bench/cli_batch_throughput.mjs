// dovrin-cli batch throughput: 100,000 mixed engine requests (custom, manhole, box piece)
// through one process, reported as requests per second.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';

const cli = process.argv[2] ?? 'build-bench/src/cli/dovrin-cli';
const total = Number(process.argv[3] ?? 100000);
const data = (name) => JSON.parse(readFileSync(new URL(`../tests/data/${name}.json`, import.meta.url), 'utf8'));

const custom = {
  calculator_mode: 'custom-structure', l_in: 48, w_in: 60, base_height_in: 48,
  risers: [{ height_in: 48, quantity: 1 }, { height_in: 24, quantity: 2 }],
  wall_thickness_in: 6, top_thickness_in: 8, bottom_thickness_in: 8, base_extension_in: 6, top_extension_in: 0,
  round_top_openings: [{ diameter_in: 24, quantity: 1 }],
  rect_wall_openings: [{ width_in: 12, height_in: 30, quantity: 1, part: 'riser-1', allocation_percent: 100 }],
  joint_gaps: [{
    id: 'riser-0__base', upper_part: 'riser-0', lower_part: 'base',
    upper_joint: { profile: 'bell', mode: 'add', circumference_position: 'outer-quarter', height_in: 1.5 },
    lower_joint: { profile: 'tongue', mode: 'add', circumference_position: 'inner-quarter', height_in: 1.5 },
  }],
  price_per_cy: 180, unit_weight: 4050,
};
const lines = [
  JSON.stringify({ command: 'calculate_custom', args: { params: custom } }),
  JSON.stringify({ command: 'calculate_manhole_cy', args: { params: data('manhole_cases').base } }),
  JSON.stringify({ command: 'calculate_box', args: { params: data('box_piece_cases').base } }),
];
const input = Array.from({ length: total }, (_, i) => lines[i % lines.length]).join('\n') + '\n';

const started = performance.now();
// Through a shell whose `times` reports the CLI's own CPU time on fd 3: on a shared machine
// the wall clock says as much about the neighbours as about the CLI.
const child = spawn('/bin/sh', ['-c', '"$0" batch; status=$?; times >&3; exit $status', cli], {
  stdio: ['pipe', 'pipe', 'inherit', 'pipe'],
});
let times = '';
child.stdio[3].on('data', (chunk) => { times += chunk; });
let answered = 0;
let errors = 0;
// Counted in the raw bytes: decoding and splitting 150 MB of answers as text costs this
// process more than the CLI spends answering them. An error line starts with the mark,
// which no other place in an answer line holds unescaped.
const errorMark = Buffer.from('{"error":');
let tail = Buffer.alloc(0);
child.stdout.on('data', (chunk) => {
  for (let at = chunk.indexOf(10); at !== -1; at = chunk.indexOf(10, at + 1)) answered++;
  const bytes = tail.length ? Buffer.concat([tail, chunk]) : chunk;
  for (let at = bytes.indexOf(errorMark); at !== -1; at = bytes.indexOf(errorMark, at + 1)) errors++;
  tail = bytes.subarray(Math.max(0, bytes.length - (errorMark.length - 1)));
});
child.stdin.end(input);
await new Promise((resolve) => child.once('close', resolve));
const seconds = (performance.now() - started) / 1000;
console.log(`${answered} answers (${errors} errors) in ${seconds.toFixed(2)} s: ${Math.round(answered / seconds)} requests/s`);
// The second line of `times`: user and system time of the shell's children.
const cpuSeconds = [...(times.split('\n')[1] ?? '').matchAll(/(\d+)m([\d.]+)s/g)]
  .reduce((sum, [, minutes, secs]) => sum + Number(minutes) * 60 + Number(secs), 0);
if (cpuSeconds > 0) {
  console.log(`CLI CPU time ${cpuSeconds.toFixed(2)} s: ${Math.round(answered / cpuSeconds)} requests per CPU second`);
}
