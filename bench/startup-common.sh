# shellcheck shell=bash
# Shared by the start-up scripts; sourced, not run.

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

# Every run's figures are read back by the same small Python step, so each
# program starts on an equally busy processor (a run that starts after an idle
# moment starts slower).
read_back() { python3 -c 'import sys; print(open(sys.argv[1]).read().strip())' "$1"; }
