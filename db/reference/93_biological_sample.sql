-- SAMPLE DATA, NOT FROM REGULATIONS.
-- A few made-up biological agents and their parameters (DParBiol), so that a new database shows
-- every path of the biological assessment: agents of the fixed ratings (3000-3019), agents rated
-- by their hazard group, one whose group may be lowered without manual work, one whose
-- parameters changed (two validity periods) and one predefined agent (Typ 1). Replace them with
-- the real data before relying on results. Agent 3001 is in 90_sample.sql.

INSERT INTO DCzynn VALUES (3000, 'Bakterie z rodzaju Brucella (przykład)', '3000', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3005, 'Wirus zapalenia wątroby typu B (przykład)', '3005', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3013, 'Pleśnie w pomieszczeniach (przykład)', '3013', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3020, 'Escherichia coli, szczepy niepatogenne (przykład)', '3020', 'TCzynnikBiol', 30, 'PBiol', 1, '');
INSERT INTO DCzynn VALUES (3021, 'Salmonella Typhi (przykład)', '3021', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3022, 'Wirus zapalenia wątroby typu E (przykład)', '3022', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3023, 'Toxoplasma gondii (przykład)', '3023', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3024, 'Aspergillus fumigatus (przykład)', '3024', 'TCzynnikBiol', 30, 'PBiol', 0, '');
INSERT INTO DCzynn VALUES (3025, 'Priony (przykład)', '3025', 'TCzynnikBiol', 30, 'PBiol', 0, '');

-- IDCzBiol, GrZagr, UszczGrZagr, OznDod, TypCzynnika, DataWpr, DataObow
INSERT INTO DParBiol VALUES (3000, 3, 0, '', 1, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3001, 2, 0, '', 1, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3005, 3, 0, 'V', 2, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3013, 1, 0, 'A', 4, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3020, 1, 0, '', 1, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3021, 3, 1, 'V', 1, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3022, 2, 0, '', 2, '1999-12-31', '2005-05-26');
INSERT INTO DParBiol VALUES (3022, 3, 0, '', 2, '2005-05-26', '2100-01-01');
INSERT INTO DParBiol VALUES (3023, 2, 0, '', 3, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3024, 2, 0, 'A', 4, '1999-12-31', '2100-01-01');
INSERT INTO DParBiol VALUES (3025, 3, 1, 'T', 5, '1999-12-31', '2100-01-01');
