# Lays seed inputs for each fuzz target (TARGETS, separated by commas) from the sample data
# set in BIN.
string(REPLACE "," ";" TARGETS "${TARGETS}")
foreach(dir ${TARGETS})
  file(MAKE_DIRECTORY ${SEEDS}/${dir})
endforeach()
file(COPY_FILE ${BIN}/BEAMSPEC.DAT ${SEEDS}/fuzz_beams/sample)
file(COPY_FILE ${BIN}/TORPSPEC.DAT ${SEEDS}/fuzz_torps/sample)
file(COPY_FILE ${BIN}/ENGSPEC.DAT ${SEEDS}/fuzz_engines/sample)
file(COPY_FILE ${BIN}/HULLSPEC.DAT ${SEEDS}/fuzz_loadout/sample)
file(COPY_FILE ${BIN}/zendra83.bmp ${SEEDS}/fuzz_pictures/sample)
# The hull target reads TRUEHULL.DAT followed by HULLSPEC.DAT.
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${BIN}/TRUEHULL.DAT ${BIN}/HULLSPEC.DAT
                OUTPUT_FILE ${SEEDS}/fuzz_hulls/sample)
# The design readers start from a copied fit with exported designs (one fitted, one whose
# hull the sample lacks, one whose engine it lacks), a designs file and a plans file.
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/seeds/fit.txt ${SEEDS}/fuzz_fit_text/sample)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/seeds/designs.json ${SEEDS}/fuzz_designs_file/sample)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/seeds/plans.json ${SEEDS}/fuzz_plans_file/sample)
file(TOUCH ${SEEDS}/stamp)
