# The parts the generator skipped, by reason: "SORT KEY<TAB>| reason | library parts | parts the
# models place | their placements |" lines for scripts/render-check's report. Run with -F'\t' on
#   SKIPPED.tsv  "NAME<TAB>REASON" from the generator's log
#   PLACED.txt   "LINE NUMBER<TAB>PART" for every placement of the models

FILENAME == ARGV[1] { reason[$1] = $2; parts[$2]++; next }
{ placements[$2]++ }
END {
  for (part in placements)
    if (part in reason) { used[reason[part]]++; count[reason[part]] += placements[part] }
  for (r in parts) printf "%d\t| %s | %d | %d | %s |\n", count[r], r, parts[r], used[r], grouped(count[r])
}
