#!/usr/bin/env bash
# Prints through a real CUPS queue, as a lab does, and checks what came out:
# a virtual PDF printer whose default paper is A4 must give an A4 page whose
# document title is the test's file name, and the same queue set to refuse
# jobs must make a "PRINT" run fail with a message. Needs root (it installs
# CUPS with its PDF printer, starts the scheduler when it is not running and
# adds a queue of its own, removed again at the end).
#
#   scripts/check-printing.sh [BUILD_DIR]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${root}/build}"
program="${build}/bin/quarnix"
sample="${root}/examples/workspace/24-0203-6.prc"
queue="QuarnixCheckPDF"

if [[ "$(id -u)" -ne 0 ]]; then
  echo "check-printing: needs root (it adds a print queue)" >&2
  exit 2
fi
[[ -x "${program}" ]] || { echo "check-printing: build first: ${program} is missing" >&2; exit 2; }

"${root}/scripts/install-deps.sh" --printing
# lpstat -r exits with 0 whether or not the scheduler runs; only its words tell.
scheduler_running() { [[ "$(LC_ALL=C lpstat -r 2>/dev/null)" == "scheduler is running" ]]; }
started_scheduler=0
if ! scheduler_running; then
  cupsd
  started_scheduler=1
  for _ in $(seq 1 50); do scheduler_running && break; sleep 0.2; done
  scheduler_running || { echo "check-printing: the CUPS scheduler did not start" >&2; exit 1; }
fi

cleanup() {
  lpadmin -x "${queue}" 2>/dev/null || true
  # Leave the machine as it was: a scheduler this check started stops again.
  if [[ ${started_scheduler} -eq 1 ]]; then pkill -x cupsd || true; fi
}
trap cleanup EXIT

ppd="$(find /usr/share/ppd/cups-pdf -name 'CUPS-PDF_opt.ppd' | head -n 1)"
[[ -n "${ppd}" ]] || { echo "check-printing: the PDF printer's PPD is missing" >&2; exit 1; }
# lpadmin warns that PPD drivers are deprecated; show its words only on failure.
if ! added="$(lpadmin -p "${queue}" -E -v cups-pdf:/ -P "${ppd}" -o PageSize=A4 2>&1)"; then
  echo "check-printing: could not add the print queue: ${added}" >&2
  exit 1
fi
# The queue is this run's default printer without changing the system's.
export PRINTER="${queue}"

home="$(getent passwd "$(id -un)" | cut -d: -f6)"
outputs=("${home}/PDF" /var/spool/cups-pdf/ANONYMOUS)
marker="$(mktemp)"
work="$(mktemp -d)"
cp "${sample}" "${work}/"

run_print() {
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="${work}" "${program}" "${work}/$(basename "${sample}")" PRINT
}

echo "check-printing: printing on an A4 queue"
run_print
pdf=""
for _ in $(seq 1 150); do
  pdf="$(find "${outputs[@]}" -name '*.pdf' -newer "${marker}" 2>/dev/null | head -n 1 || true)"
  [[ -n "${pdf}" ]] && break
  sleep 0.2
done
[[ -n "${pdf}" ]] || { echo "check-printing: the queue wrote no PDF" >&2; exit 1; }
sleep 1  # the PDF printer may still be writing
info="$(pdfinfo "${pdf}")"
grep -q 'Page size:.*(A4)' <<<"${info}" || { echo "check-printing: not A4:" >&2; echo "${info}" >&2; exit 1; }
# The PDF printer's Ghostscript writes the title in parentheses.
title="$(sed -n 's/^Title: *(\{0,1\}\([^)]*\))\{0,1\}$/\1/p' <<<"${info}")"
[[ "${title}" == "$(basename "${sample}")" ]] ||
  { echo "check-printing: the job is not titled with the file name:" >&2; echo "${info}" >&2; exit 1; }
rm -f "${pdf}"

echo "check-printing: printing on a queue that refuses jobs"
cupsreject "${queue}"
set +e
message="$(run_print 2>&1)"
status=$?
set -e
if [[ ${status} -eq 0 || "${message}" != *"not accepting jobs"* ]]; then
  echo "check-printing: a refused job was not reported (exit ${status}): ${message}" >&2
  exit 1
fi
echo "check-printing: passed (A4, titled, refusal reported: ${message})"
