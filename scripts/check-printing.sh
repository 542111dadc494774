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
if ! lpstat -r >/dev/null 2>&1; then
  cupsd
  for _ in $(seq 1 50); do lpstat -r >/dev/null 2>&1 && break; sleep 0.2; done
fi

ppd="$(find /usr/share/ppd/cups-pdf -name 'CUPS-PDF_opt.ppd' | head -n 1)"
lpadmin -p "${queue}" -E -v cups-pdf:/ -P "${ppd}" -o PageSize=A4 2>/dev/null
trap 'lpadmin -x "${queue}" || true' EXIT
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
