-- Own factors (factor dictionary rows 5900-7900) and the definitions their assessment methods
-- read: the default choices of the five-step and fire-risk methods, the probability intervals and
-- criteria of the criteria method, the parameters of the limit-value method and the scale of the
-- point methods (KZU, Pistow, Tibex, chemical risk, ATEX). Each row names its factor.

-- The default severity (fire risk: weight) and probability of a five-step or fire-risk factor;
-- 0 when nothing was chosen.
CREATE TABLE D5KROKWLCZYN (
  IDCZYNN       INTEGER NOT NULL,
  CIEZKOSC      INTEGER,
  PRAWDOP       INTEGER,
  CONSTRAINT PK_D5KROKWLCZYN PRIMARY KEY (IDCZYNN)
);

-- P1 and P2 of a criteria factor: the lower bounds of its medium and large probability intervals.
CREATE TABLE DPRWWLCZYN (
  IDCZYNN       INTEGER NOT NULL,
  PRZEDZ1PRAWD  DOUBLE PRECISION,
  PRZEDZ2PRAWD  DOUBLE PRECISION,
  CONSTRAINT PK_DPRWWLCZYN PRIMARY KEY (IDCZYNN)
);

-- The criteria of a criteria factor, numbered from 100, with their weights 1-3.
CREATE TABLE KWCzynnWl (
  IDCzynn       INTEGER NOT NULL,
  IdKryterium   INTEGER NOT NULL,
  Kryterium     VARCHAR(255),
  Waga          SMALLINT,
  CONSTRAINT PK_KWCzynnWl PRIMARY KEY (IDCzynn, IdKryterium)
);

-- The measured parameters (1-10) of a limit-value factor: W1 and W2 and the work-prohibited
-- mark of each worker group (men, women, pregnant women, juveniles), the kind of limit (0 max,
-- 1 min), the decimals shown and whether one set of values serves every group.
CREATE SEQUENCE GenOCzynnWlParam;
CREATE TABLE OCzynnWlParam (
  IdParam       INTEGER NOT NULL,
  IdCzynnWl     INTEGER NOT NULL,
  NrParam       INTEGER,
  NazwaParam    VARCHAR(250),
  Jednostka     VARCHAR(30),
  TypWartDop    INTEGER,
  Precyzja      INTEGER,
  RodzWartDop   INTEGER,
  WartDopM1     FLOAT,
  WartDopM3     FLOAT,
  WzbronionaM   INTEGER,
  WartDopK1     FLOAT,
  WartDopK3     FLOAT,
  WzbronionaK   INTEGER,
  WartDopKc1    FLOAT,
  WartDopKc3    FLOAT,
  WzbronionaKc  INTEGER,
  WartDopMl1    FLOAT,
  WartDopMl3    FLOAT,
  WzbronionaMl  INTEGER,
  DataWpr       TIMESTAMP,
  DataZmiany    TIMESTAMP,
  CONSTRAINT PK_OCzynnWlParam PRIMARY KEY (IdParam)
);
CREATE INDEX IX_OCzynnWlParam_Czynn ON OCzynnWlParam (IdCzynnWl, NrParam);

-- The scale of a point-method factor (one row per factor): the method (1 KZU, 2 Pistow,
-- 3 Tibex, 4 chemical risk, 5 ATEX), points or a measured value (0 / 1), the parameter's name
-- and decimals, separate values for women (1) and the admissible value of each scale row for
-- men and for women (null: none).
CREATE SEQUENCE GenOCzynnWl_IqPiTi;
CREATE TABLE OCzynnWl_IqPiTi (
  Id            INTEGER NOT NULL,
  IdCzynn       INTEGER NOT NULL,
  TypMetody     INTEGER,
  TypDanych     INTEGER,
  NazwaParam    VARCHAR(128),
  Precyzja      INTEGER,
  TypWartDop    INTEGER,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  WartDopM_5    FLOAT,
  WartDopK_5    FLOAT,
  WartDopM_6    FLOAT,
  WartDopK_6    FLOAT,
  WartDopM_7    FLOAT,
  WartDopK_7    FLOAT,
  WartDopM_8    FLOAT,
  WartDopK_8    FLOAT,
  WartDopM_9    FLOAT,
  WartDopK_9    FLOAT,
  CONSTRAINT PK_OCzynnWl_IqPiTi PRIMARY KEY (Id),
  CONSTRAINT UQ_OCzynnWl_IqPiTi UNIQUE (IdCzynn)
);

-- The Risk Score assessment of an own factor in a session (one row per session factor, ID = its
-- PCzynSes row): the chosen P, E and S with R and its level before protective measures, the same
-- after them, the method version rated by and that version's admissible value of R.
CREATE TABLE PCzynnWl_RiskScore (
  Id              INTEGER NOT NULL,
  IDSesjaPom      INTEGER NOT NULL,
  IDCzynn         INTEGER NOT NULL,
  Wart_P_Przed    FLOAT,
  Opis_P_Przed    VARCHAR(32),
  Wart_E_Przed    FLOAT,
  Opis_E_Przed    VARCHAR(32),
  Wart_S_Przed    FLOAT,
  Opis_S_Przed    VARCHAR(32),
  Wart_Ryz_Przed  FLOAT,
  Opis_Ryz_Przed  VARCHAR(32),
  Wart_P_Po       FLOAT,
  Opis_P_Po       VARCHAR(32),
  Wart_E_Po       FLOAT,
  Opis_E_Po       VARCHAR(32),
  Wart_S_Po       FLOAT,
  Opis_S_Po       VARCHAR(32),
  Wart_Ryz_Po     FLOAT,
  Opis_Ryz_Po     VARCHAR(32),
  Wersja          SMALLINT,
  WartDop         FLOAT,
  CONSTRAINT PK_PCzynnWl_RiskScore PRIMARY KEY (Id),
  CONSTRAINT UQ_PCzynnWl_RiskScore UNIQUE (IDSesjaPom, IDCzynn)
);
CREATE INDEX IX_PCzynnWl_RiskScore_Wersja ON PCzynnWl_RiskScore (Wersja);

ALTER TABLE D5KROKWLCZYN ADD CONSTRAINT FK_D5KROKWLCZYN_Czynn FOREIGN KEY (IDCZYNN) REFERENCES DCzynn (ID);
ALTER TABLE DPRWWLCZYN ADD CONSTRAINT FK_DPRWWLCZYN_Czynn FOREIGN KEY (IDCZYNN) REFERENCES DCzynn (ID);
ALTER TABLE KWCzynnWl ADD CONSTRAINT FK_KWCzynnWl_Czynn FOREIGN KEY (IDCzynn) REFERENCES DCzynn (ID);
ALTER TABLE OCzynnWlParam ADD CONSTRAINT FK_OCzynnWlParam_Czynn FOREIGN KEY (IdCzynnWl) REFERENCES DCzynn (ID);
ALTER TABLE OCzynnWl_IqPiTi ADD CONSTRAINT FK_OCzynnWl_IqPiTi_Czynn FOREIGN KEY (IdCzynn) REFERENCES DCzynn (ID);

ALTER TABLE PCzynnWl_RiskScore ADD CONSTRAINT FK_PCzynnWl_RiskScore_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID);

SET TERM ^ ;

CREATE TRIGGER OCzynnWlParam_BI FOR OCzynnWlParam ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.IdParam IS NULL OR NEW.IdParam = 0) THEN NEW.IdParam = NEXT VALUE FOR GenOCzynnWlParam;
END^

CREATE TRIGGER OCzynnWl_IqPiTi_BI FOR OCzynnWl_IqPiTi ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenOCzynnWl_IqPiTi;
END^

SET TERM ; ^

-- One row per parameter of an own factor measured by parameters with NDS/NDN limits in a session
-- (Id = the measurement's PCzynSes id, the same in all its rows): the parameter's definition as
-- taken into the measurement, its measured value and the limits 1 and 3 and the work-forbidden
-- mark of men, women, pregnant women and juveniles. The limits 2 are not used.
CREATE TABLE PCzynnWl_3 (
  Id            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  IdParam       INTEGER,
  NrParam       SMALLINT NOT NULL,
  Nazwa         VARCHAR(250),
  Jednostka     VARCHAR(30),
  TypWartDop    SMALLINT,
  RODZWARTDOP   SMALLINT,
  Precyzja      SMALLINT,
  WartZm        FLOAT,
  WartDopM1     FLOAT,
  WartDopM2     FLOAT,
  WartDopM3     FLOAT,
  WzbronionaM   SMALLINT,
  WartDopK1     FLOAT,
  WartDopK2     FLOAT,
  WartDopK3     FLOAT,
  WzbronionaK   SMALLINT,
  WartDopKc1    FLOAT,
  WartDopKc2    FLOAT,
  WartDopKc3    FLOAT,
  WzbronionaKc  SMALLINT,
  WartDopMl1    FLOAT,
  WartDopMl2    FLOAT,
  WartDopMl3    FLOAT,
  WzbronionaMl  SMALLINT,
  CONSTRAINT UQ_PCzynnWl_3 UNIQUE (IDSesjaPom, IDCzynn, NrParam),
  CONSTRAINT FK_PCzynnWl_3_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID)
);
CREATE INDEX IX_PCzynnWl_3_Id ON PCzynnWl_3 (Id);

-- The criteria card of an own factor assessed by criteria (ID = the session factor's PCzynSes
-- id): the severity of consequences 1..3 and the thresholds P1, P2 stored with the measurement,
-- the assessment result p, the working time in minutes, the sum of the weights W, of the weighted
-- relative values Z and the level N.
CREATE TABLE PCZYNNWL_2 (
  ID            INTEGER NOT NULL,
  IDSESJAPOM    INTEGER,
  IDCZYNN       INTEGER,
  CIEZKNAST     INTEGER,
  PRAWDNAST     FLOAT,
  PRZEDZ1PRAWD  FLOAT,
  PRZEDZ2PRAWD  FLOAT,
  CZASPRACY     SMALLINT,
  W             SMALLINT,
  Z             FLOAT,
  N             FLOAT,
  CONSTRAINT PK_PCZYNNWL_2 PRIMARY KEY (ID),
  CONSTRAINT UQ_PCZYNNWL_2 UNIQUE (IDSESJAPOM, IDCZYNN),
  CONSTRAINT FK_PCZYNNWL_2_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- The criteria scored on a card, numbered 1, 2, ... (POMIARID): the criterion's text and weight
-- 1..3 from the factor's definition and its value 0..2 (CZYNNOSC and TPOM are not used).
CREATE TABLE PCZYNNWL_2P (
  ID         INTEGER NOT NULL,
  POMIARID   INTEGER NOT NULL,
  CZYNNOSC   VARCHAR(75),
  KRYTERIUM  VARCHAR(255),
  WAGA       SMALLINT,
  A          SMALLINT,
  TPOM       FLOAT,
  CONSTRAINT PK_PCZYNNWL_2P PRIMARY KEY (ID, POMIARID),
  CONSTRAINT FK_PCZYNNWL_2P_Karta FOREIGN KEY (ID) REFERENCES PCZYNNWL_2 (ID)
);

-- The five-step assessment of an own factor in a session (Id = the session factor's PCzynSes id):
-- the severity of consequences (1 small, 2 medium, 3 large) and their probability (1 unlikely,
-- 2 likely, 3 highly likely).
CREATE TABLE PCzynnWl_1 (
  Id            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  Ciezkosc      SMALLINT,
  Prawdop       SMALLINT,
  CONSTRAINT PK_PCzynnWl_1 PRIMARY KEY (Id),
  CONSTRAINT UQ_PCzynnWl_1 UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_1_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID)
);

-- The ATEX assessment of an own factor in a session (Id = the session factor's PCzynSes id): points
-- (TypDanych 0; WartOc the points chosen, -1 none) or a measured value (TypDanych 1; WartOc the
-- value) with the parameter's name and decimals and the five thresholds of men and of women
-- (TypWartDop 1: separate ones for women) copied from the factor's definition. The columns keep
-- this order: rows are written in it.
CREATE TABLE PCzynnWl_ATEX (
  Id            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypDanych     SMALLINT,
  NazwaParam    VARCHAR(128),
  Precyzja      SMALLINT,
  TypWartDop    SMALLINT,
  WartOc        FLOAT,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  WartDopM_5    FLOAT,
  WartDopK_5    FLOAT,
  CONSTRAINT PK_PCzynnWl_ATEX PRIMARY KEY (Id),
  CONSTRAINT UQ_PCzynnWl_ATEX UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_ATEX_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID)
);

-- The fire-risk assessment of an own factor in a session (Id = the session factor's PCzynSes id):
-- the weight of a fire (1 small .. 5 catastrophic) and its probability (1 unlikely .. 5 very
-- frequent); 0 while not chosen.
CREATE TABLE PCZYNNWL_FR (
  Id            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  WAGA          SMALLINT,
  PRAWD         SMALLINT,
  CONSTRAINT PK_PCZYNNWL_FR PRIMARY KEY (Id),
  CONSTRAINT UQ_PCZYNNWL_FR UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCZYNNWL_FR_Pom FOREIGN KEY (Id) REFERENCES PCzynSes (ID)
);

-- The assessment of an own factor by one of the customer's point methods in a session (ID = the
-- session factor's PCzynSes id; rows are written in column order): points chosen on the method's
-- scale (TypDanych 0) or a measured value of the named parameter (1) shown with Precyzja decimals,
-- separate thresholds for women (TypWartDop 1), the points or the value (WartOc, -1 no points
-- chosen) and the factor's thresholds taken from its definition, men's and women's interleaved.
-- KZU: five pairs.
CREATE TABLE PCzynnWl_IqP (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypDanych     SMALLINT,
  NazwaParam    VARCHAR(128),
  Precyzja      SMALLINT,
  TypWartDop    SMALLINT,
  WartOc        FLOAT,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  WartDopM_5    FLOAT,
  WartDopK_5    FLOAT,
  CONSTRAINT PK_PCzynnWl_IqP PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzynnWl_IqP UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_IqP_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- Pistow: nine pairs.
CREATE TABLE PCzynnWl_Pistow (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypDanych     SMALLINT,
  NazwaParam    VARCHAR(128),
  Precyzja      SMALLINT,
  TypWartDop    SMALLINT,
  WartOc        FLOAT,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  WartDopM_5    FLOAT,
  WartDopK_5    FLOAT,
  WartDopM_6    FLOAT,
  WartDopK_6    FLOAT,
  WartDopM_7    FLOAT,
  WartDopK_7    FLOAT,
  WartDopM_8    FLOAT,
  WartDopK_8    FLOAT,
  WartDopM_9    FLOAT,
  WartDopK_9    FLOAT,
  CONSTRAINT PK_PCzynnWl_Pistow PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzynnWl_Pistow UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_Pistow_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- Tibex: four pairs.
CREATE TABLE PCzynnWl_Tibex (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypDanych     SMALLINT,
  NazwaParam    VARCHAR(128),
  Precyzja      SMALLINT,
  TypWartDop    SMALLINT,
  WartOc        FLOAT,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  CONSTRAINT PK_PCzynnWl_Tibex PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzynnWl_Tibex UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_Tibex_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);

-- Chemical risk (the points of classes CR1 .. CR10): four pairs.
CREATE TABLE PCzynnWl_CR (
  ID            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  TypDanych     SMALLINT,
  NazwaParam    VARCHAR(128),
  Precyzja      SMALLINT,
  TypWartDop    SMALLINT,
  WartOc        FLOAT,
  WartDopM_1    FLOAT,
  WartDopK_1    FLOAT,
  WartDopM_2    FLOAT,
  WartDopK_2    FLOAT,
  WartDopM_3    FLOAT,
  WartDopK_3    FLOAT,
  WartDopM_4    FLOAT,
  WartDopK_4    FLOAT,
  CONSTRAINT PK_PCzynnWl_CR PRIMARY KEY (ID),
  CONSTRAINT UQ_PCzynnWl_CR UNIQUE (IDSesjaPom, IDCzynn),
  CONSTRAINT FK_PCzynnWl_CR_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID)
);
