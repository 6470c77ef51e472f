-- SAMPLE DATA, NOT FROM REGULATIONS (except the cement and asbestos records of the 2018 list).
-- Dated limit values of the dust kinds (DNDSPylK), so that a new database shows every path of
-- the dust assessment. The limits of the kinds before the 2018 list are the entry form's own
-- initial values; the silica ranges carry the form's design-time names with made-up limits. Every
-- kind of the 2018 list that the dust dialog offers has a record in force from 2018-08-21 on:
-- cement and asbestos as the list gives them, the others with made-up limits. The real records
-- come with the upgrade tool; replace these before relying on results.

INSERT INTO DNDSPylK VALUES (25020, 0, 'Poniżej 2%', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25020, 2, 'Od 2% do 10%', 4, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25020, 10, 'Od 10% do 50%', 2, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25020, 50, 'Powyżej 50%', 2, 0.3, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25040, 0, 'Poniżej 2%', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25040, 2, 'Powyżej 2%', 4, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25080, 0, 'Do 10%', 4, 2, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25080, 10, 'Powyżej 10%', 2, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25110, 2, 'Od 2% do 50%', 2, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25110, 50, 'Powyżej 50%', 1, 0.3, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25030, 0, '', 4, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25050, 0, '', 6, 2, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25120, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25150, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25160, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25170, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25180, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25190, 0, '', 10, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25060, 0, '', 4, 2, '1990-01-01', '2003-06-19', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25010, 0, 'rbNieBuk', 4, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25010, 0, 'rbBuk', 2, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25010, 0, 'rbMieszane', 2, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25070, 0, 'rbTlkBezWlokien', 4, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25070, 0, 'rbTlkZWloknami', 1, 0.5, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25090, 0, 'rbGrafitNat', 4, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25090, 0, 'rbGrafitSynt', 6, -1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25100, 0, 'rbAzbBezKrokid', 1, 0.2, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25100, 0, 'rbAzbZawKrokid', 0.5, 0.1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25130, 0, 'rbKrzemNiekal', 10, 2, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25130, 0, 'rbKrzemKal', 2, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25130, 0, 'rbKrzemSynt', 10, 2, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25130, 0, 'rbKrzemStop', 2, 1, '1990-01-01', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25140, 0, 'rbCer', 2, 1, '1990-01-01', '2003-06-19', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25140, 0, 'rbCerMiesz', 2, 1, '1990-01-01', '2003-06-19', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25140, 0, 'rbCerZawAzb', 1, 0.5, '1990-01-01', '2003-06-19', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25200, 0, 'rbSztWlkn', 2, 1, '2003-06-18', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25200, 0, 'rbCerWlkn', 1, 0.5, '2003-06-18', '2018-08-21', '', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25200, 0, 'rbSztCerWlkn', 1, 0.5, '2003-06-18', '2018-08-21', '', '', 0, 0);

-- The 2018 list: cement (flags 4, remark 1) and asbestos (respirable fibres only, flags 9).
INSERT INTO DNDSPylK VALUES (25230, 0, '', 6, 2, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 4, 1);
INSERT INTO DNDSPylK VALUES (25220, 0, '', -1, 0.1, '2018-08-21', '2100-01-01', '', '[włókna/cm3]', 9, 0);
-- The other kinds of the 2018 list (made-up limits): an inhalable fraction only, both fractions,
-- or respirable fibres only; a few with the remark on crystalline silica (1) or asbestos fibres (2).
INSERT INTO DNDSPylK VALUES (25210, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25240, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25250, 0, '', 4, 1, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 0, 1);
INSERT INTO DNDSPylK VALUES (25260, 0, '', 6, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25270, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25280, 0, '', 10, 2, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 0, 0);
INSERT INTO DNDSPylK VALUES (25290, 0, '', 2, 1, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 8, 0);
INSERT INTO DNDSPylK VALUES (25300, 0, '', 10, 2, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 0, 0);
INSERT INTO DNDSPylK VALUES (25310, 0, '', 2, 1, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 0, 0);
INSERT INTO DNDSPylK VALUES (25320, 0, '', -1, 0.3, '2018-08-21', '2100-01-01', '', '[włókna/cm3]', 9, 0);
INSERT INTO DNDSPylK VALUES (25330, 0, '', -1, 0.5, '2018-08-21', '2100-01-01', '', '[włókna/cm3]', 9, 0);
INSERT INTO DNDSPylK VALUES (25340, 0, '', 3, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25350, 0, '', 4, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25360, 0, '', 10, 3, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 0, 0);
INSERT INTO DNDSPylK VALUES (25370, 0, '', 4, 2, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 12, 0);
INSERT INTO DNDSPylK VALUES (25380, 0, '', 4, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25390, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25400, 0, '', -1, 1, '2018-08-21', '2100-01-01', '', '[włókna/cm3]', 8, 0);
INSERT INTO DNDSPylK VALUES (25410, 0, '', 4, 1, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 8, 2);
INSERT INTO DNDSPylK VALUES (25420, 0, '', 10, 2, '2018-08-21', '2100-01-01', '[mg/m3]', '[mg/m3]', 8, 1);
INSERT INTO DNDSPylK VALUES (25430, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
INSERT INTO DNDSPylK VALUES (25440, 0, '', 10, -1, '2018-08-21', '2100-01-01', '[mg/m3]', '', 0, 0);
