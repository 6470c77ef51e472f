-- SAMPLE DATA, NOT FROM REGULATIONS (except the two 2018 records at the end).
-- Dated limit values of the dust kinds (DNDSPylK), so that a new database shows every path of
-- the dust assessment. The limits of the kinds before the 2018 list are the entry form's own
-- initial values; the silica ranges carry the form's design-time names with made-up limits. Of
-- the 2018 list only cement and asbestos have a record. The real records come with the upgrade
-- tool; replace these before relying on results.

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
